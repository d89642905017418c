#pragma once
// What the key popups after a won level share: the coin counter, the "open chest house" video that
// opens the chest room at once, and the continue, whose label fades in late. Continue closes the
// popup; any other close that is no granted video (the back key) continues too, so the player is
// never left over the ended HUD. Continue opens the chest room once enough key steps are saved
// (spending them, saved at once; the video opens it without spending them), otherwise reloads the level and returns to the main menu, every fourth time offering a free skin.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/ui/AClosablePopup.h"
#include "game/ui/MoneyDisplay.h"
#include "game/ui/PushButton.h"
#include "game/ui/RewardedRequest.h"

#include <cstdint>

namespace AdsManagement {
enum class RewardedVideoEvent;
} // namespace AdsManagement

namespace Tandor::Scene::MainScene::UI {

class MainSceneUIManager;

class AWinChestPopup : public ::Tandor::UI::AClosablePopup {
public:
    static constexpr float kNoThanksDelay = 1.5f; // seconds before the continue label fades in
    static constexpr float kNoThanksFade = 1;     // seconds of that fade, to half opacity
    static constexpr int kContinuesPerFreeSkin = 4;
    static constexpr int kMaxRareSkinsForFreeSkin = 8; // owning more, no free skin is offered

    // Scene references, set by the content; a missing one is skipped.
    engine::Ref<engine::Object> m_openChestRoomImage;                    // shown when the chest room is due
    engine::Ref<::Tandor::UI::PushButton> m_openChestRoomRewardedButton; // a rewarded-video button
    engine::Ref<::Tandor::UI::PushButton> m_continueButton;
    engine::Ref<engine::Text> m_noThanksText; // the continue's label
    engine::Ref<MoneyDisplay> m_moneyDisplay;

    MainSceneUIManager* UIManager() const; // the manager, none if of another class

    void DisplayGoNextButton();                // continue usable at once
    void DisplayGoNextButtonWithDelay();       // usable after 2.5 s, its label faded in to half opacity
    void UpdateCoinsDisplay();                 // one more coin on the counter
    void Continue();                           // closes the popup, which continues
    void OpenChestRoomRewardedButtonClicked(); // asks for the "open chest house" video
    // Rewarded, while the popup still waits for it: the popup closes into the chest room. Other
    // events, and any event once the popup has closed, do nothing.
    void OnRewardedFinished(AdsManagement::RewardedVideoEvent adEvent);

    std::int32_t gameWon() const { return m_gameWon; } // continues counted toward the free skin

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClose() override; // continues, or opens the chest room after a granted video

    void ShowRewardedOffer(bool shown); // the video button, or the due chest in its place
    void HideNoThanksLabel();           // stops its fade-in, transparent at once

private:
    void ContinueToNextScreen();
    void OpenChestRoom();
    void ReturnToMainMenu();

    std::int32_t m_gameWon = 0;
    ::Tandor::UI::RewardedRequest m_reward; // an "open chest house" video was asked for during this showing
    bool m_rewarded = false;
    bool m_offerFreeSkin = false; // the free-skin popup opens as this one hides
    engine::Sequence m_noThanksReveal;
};

} // namespace Tandor::Scene::MainScene::UI
