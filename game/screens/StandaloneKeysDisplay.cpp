/*
 * Lights one key per saved chest-room step; OnStart draws first, and OnEnable redraws only after
 * that.
 */
#include "game/screens/StandaloneKeysDisplay.h"

#include "game/app/ApplicationManager.h"

#include <cstdint>

namespace Tandor::Scene::MainScene::UI {

void StandaloneKeysDisplay::OnStart() {
    UpdateDisplay();
    m_isInitialized = true;
}

void StandaloneKeysDisplay::OnEnable() {
    if (m_isInitialized) UpdateDisplay();
}

void StandaloneKeysDisplay::UpdateDisplay() {
    const std::int64_t step = ApplicationManager::datas().chestRoomProgressionStep();
    // Step 2 enables keys 0 and 1. The index is cast to signed, so a negative step lights none.
    for (std::size_t i = 0; i < m_activeKeys.size(); ++i)
        if (engine::Image* key = m_activeKeys[i].Get()) key->SetEnabled(static_cast<std::int64_t>(i) < step);
}

} // namespace Tandor::Scene::MainScene::UI
