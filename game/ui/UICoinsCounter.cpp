#include "game/ui/UICoinsCounter.h"

#include "game/app/ApplicationManager.h"

#include <string>

namespace Tandor::UI {

void UICoinsCounter::updateCoins(std::uint64_t /*oldCoins*/, std::uint64_t newCoins) {
    if (engine::Text* label = m_textTMP.Get()) label->text = std::to_string(newCoins);
}

void UICoinsCounter::OnStart() {
    ApplicationManager::onCoinsChange.Add(this, &UICoinsCounter::updateCoins);
    // Without a root the scene is on its way back to the start-up scene: nothing to show.
    if (!ApplicationManager::isInitialized()) return;
    const std::uint64_t coins = ApplicationManager::datas().coins();
    updateCoins(coins, coins);
}

void UICoinsCounter::OnDestroy() {
    ApplicationManager::onCoinsChange.Remove(this, &UICoinsCounter::updateCoins);
}

} // namespace Tandor::UI
