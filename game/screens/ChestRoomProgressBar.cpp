/*
 * Redraws the whole bar from the saved step count each time it is enabled or UpdateDisplay is
 * called, keeping no progress of its own.
 */
#include "game/screens/ChestRoomProgressBar.h"

#include "game/app/ApplicationManager.h"

#include <algorithm>
#include <cstdint>

namespace Tandor::Scene::MainScene::UI {

namespace {

// The key and lost-pattern lists may be shorter than the active patterns that drive the loop; a
// missing index is skipped.
void Enable(const std::vector<engine::Ref<engine::Image>>& images, std::size_t i, bool enabled) {
    if (i >= images.size()) return;
    if (engine::Image* image = images[i].Get()) image->SetEnabled(enabled);
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

} // namespace

void ChestRoomProgressBar::OnEnable() {
    UpdateDisplay(!m_isAutonomousOnStart);
}

void ChestRoomProgressBar::UpdateDisplay(bool before) {
    const std::int32_t saved = ApplicationManager::datas().chestRoomProgressionStep();
    // Widened to 64 bits so that subtracting one cannot overflow, whatever was saved.
    const std::int64_t step = before ? std::max<std::int64_t>(0, std::int64_t{saved} - 1) : saved;
    // A saved count outside 0..patterns (an old save, a changed maximum) lights none or all.
    const auto lit = static_cast<std::size_t>(
        std::clamp<std::int64_t>(step, 0, static_cast<std::int64_t>(m_activePatterns.size())));
    for (std::size_t i = 0; i < m_activePatterns.size(); ++i) {
        Enable(m_activePatterns, i, i < lit);
        Enable(m_activeKeys, i, i < lit);
        Enable(m_loosePatterns, i, m_loosePopUp);
    }
    // Tests saved, not step: with 3 saved, a maximum of 3 and before set, two patterns are lit and
    // the chest shows.
    Show(m_activeChest, saved >= ApplicationManager::config().shop.maxChestRoomSteps);
    Show(m_looseChest, m_loosePopUp);
}

} // namespace Tandor::Scene::MainScene::UI
