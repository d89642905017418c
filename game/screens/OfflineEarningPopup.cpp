/*
 * Pays the offline coins, once or doubled for a video. The opener calls SetValue after opening to
 * set the amount and unlock the buttons; a press then runs OnCollectCoins, or
 * OnCollectRewardedClick followed by OnCollectVideoEnd, and both routes pay through Pay.
 * m_hasCollectCoins guards against a second payment on either route, and m_reward marks a video
 * still awaited, so forgetting it turns a late answer away.
 */
#include "game/screens/OfflineEarningPopup.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "game/app/ApplicationManager.h"
#include "game/app/MathHelper.h"
#include "game/app/ads/AdsManagement.h"
#include "game/gameplay/FXManager.h"
#include "game/screens/OfflineEarningNotificationPopup.h"
#include "game/ui/AUIManager.h"
#include "game/ui/MainSceneManager.h"

#include <limits>

namespace Tandor::Scene::MainScene::UI {

namespace {

MainSceneManager* SceneManager() {
    return dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
}

// Keeps a doubled offer from wrapping round to a small sum. Comparing with max - b cannot overflow
// itself: in 8-bit numbers, 200 + 100 tests 200 > 255 - 100 = 155 and gives 255.
std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max()
                                                             : a + b;
}

} // namespace

// ---- lifetime ------------------------------------------------------------------------------------

void OfflineEarningPopup::OnCreate() {
    AClosablePopup::OnCreate();
    if (m_collectCoinsButton) m_collectCoinsButton->onClick.Add(this, &OfflineEarningPopup::OnCollectCoins);
    if (m_collectCoinsRewardButton)
        m_collectCoinsRewardButton->onClick.Add(this, &OfflineEarningPopup::OnCollectRewardedClick);
}

void OfflineEarningPopup::OnDestroy() {
    if (m_collectCoinsButton)
        m_collectCoinsButton->onClick.Remove(this, &OfflineEarningPopup::OnCollectCoins);
    if (m_collectCoinsRewardButton)
        m_collectCoinsRewardButton->onClick.Remove(this, &OfflineEarningPopup::OnCollectRewardedClick);
    AClosablePopup::OnDestroy();
}

void OfflineEarningPopup::OnEnable() {
    AClosablePopup::OnEnable();
    m_reward.Forget();
    ApplicationManager::onRewardedVideoAvailabilityChange.Add(this, &OfflineEarningPopup::ShowVideoOffer);
    // The event tells of changes from here on, so the current state is applied by hand.
    ShowVideoOffer(ApplicationManager::rewardedVideoAvailable());
}

void OfflineEarningPopup::OnDisable() {
    m_reward.Forget();
    ApplicationManager::onRewardedVideoAvailabilityChange.Remove(this, &OfflineEarningPopup::ShowVideoOffer);
    AClosablePopup::OnDisable();
}

// ---- the offer -----------------------------------------------------------------------------------

void OfflineEarningPopup::SetValue(std::uint64_t value) {
    // Without this reset, a popup that has already paid would refuse to pay the new offer.
    m_hasCollectCoins = false;
    m_rewardedVideoRewarded = false; // a new offer
    m_reward.Forget();
    m_coinGain = value;
    if (m_coinGainText)
        m_coinGainText->text = "$ " + Helpers::MathHelper::ConvertToEngineeringNotation(
                                          value, 3, 3, ApplicationManager::currentCulture());
    SetButtonsInteractable(true);
}

void OfflineEarningPopup::OnCollectCoins() {
    if (m_hasCollectCoins) return; // a double tap pays once
    // Set before Pay, which closes the popup, so nothing set off by the closing can pay again.
    m_hasCollectCoins = true;
    DisableCollectButtons();
    if (ApplicationManager::datas().isVibrationActive())
        GetWorld().GetPlatform().GetHaptics().Play(engine::Haptics::Impact::Medium);
    Pay(m_coinGain, false);
}

// ---- the x2 offer --------------------------------------------------------------------------------

void OfflineEarningPopup::OnCollectRewardedClick() {
    if (!SceneManager() || m_hasCollectCoins || m_reward.Pending()) return;
    // Locked before asking, so that an answer arriving during Ask can unlock the buttons and have
    // the last word.
    DisableCollectButtons();
    if (m_reward.Ask(this, &OfflineEarningPopup::OnCollectVideoEnd, "collect_X2")) return;
    m_reward.Forget(); // no video after all: the plain choice again
    SetButtonsInteractable(true);
}

void OfflineEarningPopup::OnCollectVideoEnd(AdsManagement::RewardedVideoEvent adEvent) {
    using AdsManagement::RewardedVideoEvent;
    // Drops an answer that is no longer awaited, because OnDisable forgot the request or the offer
    // is already paid.
    if (!m_reward.Pending() || m_hasCollectCoins) return;
    ::Tandor::UI::AUIManager* manager = UIManager();
    if (m_reward.Granted(adEvent)) {
        m_hasCollectCoins = true;
        m_rewardedVideoRewarded = true;
        if (MainSceneManager* scene = SceneManager()) scene->rewardedShown(true);
        // An offer of 5 pays 10.
        Pay(SaturatingSum(m_coinGain, m_coinGain), true);
    } else if (adEvent == RewardedVideoEvent::Failed ||
               (adEvent == RewardedVideoEvent::Closed && !m_rewardedVideoRewarded)) {
        m_reward.Forget();
        SetButtonsInteractable(true);
    } else {
        return;
    }
    // Reached once the video has paid or ended without a reward; other events return above and
    // leave the processing popup alone. The manager was fetched before Pay closed this popup.
    if (manager) manager->CloseProcessingPopup();
}

// ---- paying --------------------------------------------------------------------------------------

void OfflineEarningPopup::Pay(std::uint64_t coins, bool rewarded) {
    if (FXManager* effects = FXManager::Instance()) effects->PlayMoney(rewarded);
    ApplicationManager::AddCoins(coins);
    ::Tandor::UI::AUIManager* manager = UIManager();
    if (!manager) return;
    // Forced, because IsClosable() is false here. The notification question is opened after this
    // close; opened earlier, it would be the active popup and be closed instead.
    manager->CloseActivePopup(true);
    if (ApplicationManager::config().game.notificationOffer && !ApplicationManager::datas().enableOENotifications())
        manager->OpenPopup<OfflineEarningNotificationPopup>();
}

void OfflineEarningPopup::DisableCollectButtons() {
    SetButtonsInteractable(false);
}

void OfflineEarningPopup::SetButtonsInteractable(bool value) {
    // The two buttons are locked and unlocked together, so neither payment route can start while
    // the other is under way.
    if (m_collectCoinsButton) m_collectCoinsButton->isInteractable(value);
    if (m_collectCoinsRewardButton) m_collectCoinsRewardButton->isInteractable(value);
}

void OfflineEarningPopup::ShowVideoOffer(bool available) {
    if (m_collectCoinsRewardButton) m_collectCoinsRewardButton->GetObject().SetActive(available);
}

} // namespace Tandor::Scene::MainScene::UI
