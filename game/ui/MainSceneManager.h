#pragma once
// The main scene's controller: opens the opening panel as the root at its first frame, quits through
// the application root, and is the screens' entry point to rewarded videos and interstitials.

#include "engine/core/Ref.h"
#include "game/app/ads/AdsManagement.h"
#include "game/ui/ASceneManager.h"
#include "game/ui/AUIPanel.h"
#include "game/ui/MainSceneUIManager.h"

#include <functional>
#include <string>

namespace Tandor::Scene::MainScene {

class MainSceneManager : public ASceneManager {
public:
    // Scene reference, set by the content: the panel shown first (the main menu); none opens nothing.
    engine::Ref<Tandor::UI::AUIPanel> m_openingPanel;

    // The UI manager as the main scene's; none when absent or of another class.
    UI::MainSceneUIManager* UI() const override;

    bool rewardedShown() const { return m_rewardedShown; }
    void rewardedShown(bool value) { m_rewardedShown = value; }

    // Asks the platform's provider for a rewarded video: true when one is being shown, and `callback`
    // then receives its outcome on the main thread during a later frame (one request may report
    // several events, e.g. Rewarded then Closed), for as long as this scene lives. Without a
    // provider it answers false and never calls back.
    bool ShowRewardedVideo(std::function<void(AdsManagement::RewardedVideoEvent)> callback,
                           const std::string& location);
    void ShowInterstitial();           // the platform's provider's; nothing without one
    void CloseActivePopup(bool force); // the UI manager's
    float GetCanvasScale() const;      // the scale factor of the UI manager's canvas; 1 without one
    void OnQuit() override;            // quits the application

protected:
    // Opens the opening panel as the root panel, lets the prompt ask through the rating popup, then
    // raises onSceneReady.
    void OnStart() override;

private:
    // The rate prompt's dialog is the game's own: the registered popup carrying its alert display.
    void HandRatingPopupToPrompt(const UI::MainSceneUIManager& manager);

    bool m_rewardedShown = false;
};

} // namespace Tandor::Scene::MainScene
