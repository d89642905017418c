#include "game/screens/FreeSkinPopup.h"

#include "game/app/ApplicationManager.h"
#include "game/app/ads/AdsManagement.h"
#include "game/screens/ShopPanel.h"
#include "game/ui/MainSceneManager.h"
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
    m_waitingForReward = false;
}

void FreeSkinPopup::OnClose() {
    m_waitingForReward = false;
    AClosablePopup::OnClose();
}

void FreeSkinPopup::OnWatchRVButtonClicked() {
    auto* scene = dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
    if (!scene) return;
    m_waitingForReward = true;
    scene->ShowRewardedVideo(
        [popup = engine::Ref<FreeSkinPopup>(this)](AdsManagement::RewardedVideoEvent adEvent) {
            if (popup) popup->OnRewardedEvents(adEvent);
        },
        "popup unlock skin");
}

void FreeSkinPopup::OnRewardedEvents(AdsManagement::RewardedVideoEvent rewardedEvent) {
    if (rewardedEvent != AdsManagement::RewardedVideoEvent::Rewarded || !m_waitingForReward) return;
    Close();
    auto* manager = dynamic_cast<MainSceneUIManager*>(UIManager());
    if (!manager) return;
    if (auto* shop = manager->OpenPanel<ShopPanel>(true, false)) shop->UnlockRandomRVSkin();
}

} // namespace Tandor::Scene::MainScene::UI
