#pragma once
// The offer of the coins earned while the game was closed: one coin per whole hour away. The back
// key does not close it; collecting pays once, plays the coin burst and closes it. While a rewarded
// video is available, a second button offers twice the coins for one. Once paid, with the
// notification offer configured, a player who has not accepted the notifications is asked to.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/AClosablePopup.h"
#include "game/ui/PushButton.h"
#include "game/ui/RewardedRequest.h"

#include <cstdint>

namespace AdsManagement {
enum class RewardedVideoEvent : std::int32_t;
} // namespace AdsManagement

namespace Tandor::Scene::MainScene::UI {

class OfflineEarningPopup : public ::Tandor::UI::AClosablePopup {
public:
    // Scene references, set by the content.
    engine::Ref<engine::Text> m_coinGainText;
    engine::Ref<::Tandor::UI::PushButton> m_collectCoinsButton;
    engine::Ref<::Tandor::UI::PushButton>
        m_collectCoinsRewardButton; // an ad button, shown while one is available

    // The offer: "$ " and the value in short notation; both buttons usable again.
    void SetValue(std::uint64_t value);
    // Pays the offer once (a second press does nothing), with the coin burst and, when vibrations
    // are on, a medium haptic impact; then closes the popup with force.
    void OnCollectCoins();
    // Asks for the "collect_X2" video; both buttons wait for its answer.
    void OnCollectRewardedClick();
    // The answer to that video, while this showing waits for it: Rewarded pays twice the offer
    // (once) and closes the popup; Failed, or Closed before a reward, makes the buttons usable
    // again. Other events, and any answer after the popup closed or was paid, do nothing.
    void OnCollectVideoEnd(AdsManagement::RewardedVideoEvent adEvent);
    void DisableCollectButtons(); // neither button usable
    bool IsClosable() const override { return false; }

    std::uint64_t coinGain() const { return m_coinGain; } // the amount offered

protected:
    void OnCreate() override;
    void OnEnable() override;  // the video offer follows the availability from now on
    void OnDisable() override; // a video that answers later pays nothing
    void OnDestroy() override;

private:
    void SetButtonsInteractable(bool value);
    void ShowVideoOffer(bool available);
    void Pay(std::uint64_t coins, bool rewarded); // burst, wallet, close, then the notification question

    std::uint64_t m_coinGain = 0;
    bool m_hasCollectCoins = false;
    bool m_rewardedVideoRewarded = false;
    ::Tandor::UI::RewardedRequest m_reward; // a video was asked for during this showing
};

} // namespace Tandor::Scene::MainScene::UI
