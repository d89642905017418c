#include "game/screens/OfflineEarningPopup.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "game/app/ApplicationManager.h"
#include "game/app/MathHelper.h"
#include "game/app/ads/AdsManagement.h"
#include "game/gameplay/FXManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/MainSceneManager.h"

namespace Tandor::Scene::MainScene::UI {

namespace {
void PlayCoinBurst(bool rewarded) {
    if (FXManager* effects = FXManager::Instance()) effects->PlayMoney(rewarded);
}
} // namespace

void OfflineEarningPopup::OnCreate() {
    AClosablePopup::OnCreate();
    if (m_collectCoinsButton) m_collectCoinsButton->onClick.Add(this, &OfflineEarningPopup::OnCollectCoins);
}

void OfflineEarningPopup::OnDestroy() {
    if (m_collectCoinsButton)
        m_collectCoinsButton->onClick.Remove(this, &OfflineEarningPopup::OnCollectCoins);
    AClosablePopup::OnDestroy();
}

void OfflineEarningPopup::SetValue(std::uint64_t value) {
    m_hasCollectCoins = false;
    m_rewardedVideoRewarded = false; // a new offer
    m_coinGain = value;
    if (m_coinGainText)
        m_coinGainText->text = "$ " + Helpers::MathHelper::ConvertToEngineeringNotation(
                                          value, 3, 3, ApplicationManager::currentCulture());
    SetButtonsInteractable(true);
}

void OfflineEarningPopup::OnCollectCoins() {
    if (m_hasCollectCoins) return; // a double tap pays once
    PlayCoinBurst(false);
    m_hasCollectCoins = true;
    DisableCollectButtons();
    if (ApplicationManager::datas().isVibrationActive())
        GetWorld().GetPlatform().GetHaptics().Play(engine::Haptics::Impact::Medium);
    ApplicationManager::AddCoins(m_coinGain);
    if (::Tandor::UI::AUIManager* manager = UIManager()) manager->CloseActivePopup(true);
}

void OfflineEarningPopup::OnCollectVideoEnd(AdsManagement::RewardedVideoEvent adEvent) {
    using AdsManagement::RewardedVideoEvent;
    ::Tandor::UI::AUIManager* manager = UIManager();
    if (adEvent == RewardedVideoEvent::Rewarded) {
        PlayCoinBurst(true);
        m_rewardedVideoRewarded = true;
        if (auto* scene = dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager()))
            scene->rewardedShown(true);
        ApplicationManager::AddCoins(2 * m_coinGain);
        if (manager) manager->CloseActivePopup(true);
    } else if (adEvent == RewardedVideoEvent::Failed ||
               (adEvent == RewardedVideoEvent::Closed && !m_rewardedVideoRewarded)) {
        SetButtonsInteractable(true);
    } else {
        return;
    }
    if (manager) manager->CloseProcessingPopup();
}

void OfflineEarningPopup::DisableCollectButtons() {
    SetButtonsInteractable(false);
}

void OfflineEarningPopup::SetButtonsInteractable(bool value) {
    if (m_collectCoinsButton) m_collectCoinsButton->isInteractable(value);
    if (m_collectCoinsRewardButton) m_collectCoinsRewardButton->isInteractable(value);
}

} // namespace Tandor::Scene::MainScene::UI
