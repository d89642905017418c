#pragma once
// The offer of the coins earned while the game was closed: one coin per whole hour away. The back
// key does not close it; collecting pays once, plays the coin burst and closes it.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/AClosablePopup.h"
#include "game/ui/PushButton.h"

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
    engine::Ref<::Tandor::UI::PushButton> m_collectCoinsRewardButton; // has no action of its own

    // The offer: "$ " and the value in short notation; both buttons usable again.
    void SetValue(std::uint64_t value);
    // Pays the offer once (a second press does nothing), with the coin burst and, when vibrations
    // are on, a medium haptic impact; then closes the popup with force.
    void OnCollectCoins();
    void OnCollectRewardedClick() {} // the video button has no action
    // The answer to a rewarded video for the doubled offer: Rewarded pays twice the offer and closes
    // the popup; Failed, or Closed before a reward, makes the buttons usable again.
    void OnCollectVideoEnd(AdsManagement::RewardedVideoEvent adEvent);
    void DisableCollectButtons(); // neither button usable
    bool IsClosable() const override { return false; }

    std::uint64_t coinGain() const { return m_coinGain; } // the amount offered

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetButtonsInteractable(bool value);

    std::uint64_t m_coinGain = 0;
    bool m_hasCollectCoins = false;
    bool m_rewardedVideoRewarded = false;
};

} // namespace Tandor::Scene::MainScene::UI
