/*
 * Asks for a rewarded video on a button press and, once it is granted, closes itself and has the
 * shop unlock a skin; the pending request is forgotten whenever the popup is enabled or closed, so
 * a grant counts only for the showing that asked for it.
 */
#include "game/screens/FreeSkinPopup.h"

#include "game/app/ads/AdsManagement.h"
#include "game/screens/ShopPanel.h"
#include "game/ui/MainSceneUIManager.h"

namespace Tandor::Scene::MainScene::UI {

void FreeSkinPopup::OnStart() {
    if (m_watchRVButton) m_watchRVButton->onClick.Add(this, &FreeSkinPopup::OnWatchRVButtonClicked);
}

void FreeSkinPopup::OnDestroy() {
    if (m_watchRVButton) m_watchRVButton->onClick.Remove(this, &FreeSkinPopup::OnWatchRVButtonClicked);
    AClosablePopup::OnDestroy();
}

void FreeSkinPopup::OnEnable() {
    AClosablePopup::OnEnable();
    m_reward.Forget();
}

void FreeSkinPopup::OnClose() {
    m_reward.Forget();
    AClosablePopup::OnClose();
}

void FreeSkinPopup::OnWatchRVButtonClicked() {
    m_reward.Ask(this, &FreeSkinPopup::OnRewardedEvents, "popup unlock skin");
}

void FreeSkinPopup::OnRewardedEvents(AdsManagement::RewardedVideoEvent rewardedEvent) {
    // The grant is tested before Close, because OnClose forgets the request.
    if (!m_reward.Granted(rewardedEvent)) return;
    Close();
    auto* manager = dynamic_cast<MainSceneUIManager*>(UIManager());
    if (!manager) return;
    if (auto* shop = manager->OpenPanel<ShopPanel>(true, false)) shop->UnlockRandomRVSkin();
}

} // namespace Tandor::Scene::MainScene::UI
