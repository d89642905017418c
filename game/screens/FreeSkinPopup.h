#pragma once
// Offered after every fourth continue while few rare skins are owned: a rewarded video for a free
// skin. The granted video closes the popup, opens the shop and unlocks a random rare skin there; a
// video that ends after the popup has closed grants nothing.

#include "engine/core/Ref.h"
#include "game/ui/AClosablePopup.h"
#include "game/ui/PushButton.h"
#include "game/ui/RewardedRequest.h"

namespace AdsManagement {
enum class RewardedVideoEvent;
} // namespace AdsManagement

namespace Tandor::Scene::MainScene::UI {

class FreeSkinPopup : public ::Tandor::UI::AClosablePopup {
public:
    // Scene reference, set by the content.
    engine::Ref<::Tandor::UI::PushButton> m_watchRVButton; // a rewarded-video button

    void OnWatchRVButtonClicked(); // asks for the "popup unlock skin" video
    void OnRewardedEvents(AdsManagement::RewardedVideoEvent rewardedEvent);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnClose() override;

private:
    ::Tandor::UI::RewardedRequest m_reward; // a video asked for during this showing
};

} // namespace Tandor::Scene::MainScene::UI
