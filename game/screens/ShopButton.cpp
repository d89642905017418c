#include "game/screens/ShopButton.h"

#include "game/app/ApplicationManager.h"
#include "game/gameplay/Skin.h"

#include <limits>

namespace Tandor::Scene::MainScene::UI {

namespace {

int OwnedCommonSkins() {
    return ApplicationManager::datas().getUnlockedSkinCount(static_cast<int>(Skin::Rarity::COMMON));
}

} // namespace

void ShopButton::OnStart() {
    ApplicationManager::onCoinsChange.Add(this, &ShopButton::UpdateIconState);
    UpdateIconState(0, 0);
    m_initialized = true;
}

void ShopButton::OnEnable() {
    if (m_initialized) UpdateIconState(0, 0);
}

void ShopButton::OnDestroy() {
    ApplicationManager::onCoinsChange.Remove(this, &ShopButton::UpdateIconState);
}

void ShopButton::UpdateIconState(std::uint64_t /*oldValue*/, std::uint64_t /*newValue*/) {
    if (!ApplicationManager::isInitialized()) return;
    const int owned = OwnedCommonSkins();
    const std::uint64_t price = ApplicationManager::config().GetItemPrice(owned - 1);
    const bool lockedLeft =
        owned >= 0 && static_cast<std::size_t>(owned) < ApplicationManager::assets().commonSkins.size();
    const bool shown = lockedLeft && ApplicationManager::datas().coins() >= price;
    if (m_alertIcon) m_alertIcon->SetActive(shown);
    if (!shown || !m_alertText) return;
    // A badge has room for two digits: beyond them the count only says "many".
    const std::uint64_t count =
        AffordableInARow(ApplicationManager::config(), owned, ApplicationManager::datas().coins());
    m_alertText->text = count > kMostShown ? std::to_string(kMostShown) + "+" : std::to_string(count);
}

std::string ShopButton::UpdateNotificationCount() const {
    return std::to_string(
        AffordableInARow(ApplicationManager::config(), OwnedCommonSkins(), ApplicationManager::datas().coins()));
}

std::uint64_t ShopButton::AffordableInARow(const GameConfig& config, int owned, std::uint64_t balance) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    // The prices grow by a whole factor until the cap, so they settle within a few dozen steps;
    // from the first two equal prices on, the rest is one division.
    std::uint64_t count = 0;
    std::uint64_t left = balance;
    for (int id = owned - 1;; ++id) {
        const std::uint64_t price = config.GetItemPrice(id);
        if (price > left) return count;
        if (config.GetItemPrice(id + 1) == price) {
            if (price == 0) return kMost;
            const std::uint64_t rest = left / price;
            return rest > kMost - count ? kMost : count + rest;
        }
        left -= price;
        ++count;
    }
}

} // namespace Tandor::Scene::MainScene::UI
