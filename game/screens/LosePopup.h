#pragma once
// The popup of a lost level. The loss costs the chest-room key steps collected so far: they are
// taken away, and saved, as the popup opens. Restart accepts the loss; when there were steps to
// lose, "revive" offers them back for a rewarded video. Either way the same level is loaded again
// and the main menu becomes the root panel. Any other close (the back key) accepts the loss too:
// the HUD under the popup has ended its level and ignores the back key.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/ui/AClosablePopup.h"
#include "game/ui/PushButton.h"
#include "game/ui/RewardedRequest.h"

#include <cstdint>

namespace AdsManagement {
enum class RewardedVideoEvent;
} // namespace AdsManagement

namespace Tandor::Scene::MainScene::UI {

class MainSceneUIManager;

class LosePopup : public ::Tandor::UI::AClosablePopup {
public:
    static constexpr float kRestartDelay = 1.5f; // seconds before the restart label fades in
    static constexpr float kRestartFade = 1;     // seconds of that fade, to half opacity

    // Scene references, set by the content.
    engine::Ref<::Tandor::UI::PushButton> m_restartButton;
    engine::Ref<::Tandor::UI::PushButton> m_continueButton; // a rewarded-video button
    engine::Ref<engine::Text> m_restartText;
    engine::Ref<engine::Object> m_noKeysHint; // shown in the revive's place when no steps were lost

    MainSceneUIManager* UIManager() const; // the manager, none if of another class

    void DisplayRestartButton();          // usable at once, its label fully visible
    void DisplayRestartButtonWithDelay(); // usable after 2.5 s, its label faded in to half opacity
    void Restart();                       // accepts the loss: no steps, the level again, the menu
    void Continue();                      // asks for the "revive" video
    // Rewarded, while the popup still waits for it: the steps come back (saved at once) and the
    // menu returns. Other events, and any event once the popup has closed, do nothing.
    void OnRewardedFinished(AdsManagement::RewardedVideoEvent adEvent);

    std::int32_t previousChestProgression() const { return m_previousChestProgression; }

protected:
    void OnCreate() override;
    void OnEnable() override; // takes the steps away; offers the video only when there were some
    void OnDisable() override;
    void OnDestroy() override;
    void OnClose() override; // a close that is no revive accepts the loss

private:
    static void SaveChestProgression(std::int32_t steps); // written to the save file at once
    void ReturnToMainMenu();

    std::int32_t m_previousChestProgression = 0;
    ::Tandor::UI::RewardedRequest m_reward; // a "revive" video was asked for during this showing
    bool m_revived = false;
    engine::Sequence m_restartReveal;
};

} // namespace Tandor::Scene::MainScene::UI
