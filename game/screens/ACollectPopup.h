#pragma once
// What the two result popups of a won level share: the before and after pictures, the rare or epic
// ribbon, the counted reward, the x5 offer for a rewarded video and the late "no thanks" continue.
// The level has already paid the shown reward; a granted video pays only the extra four times it.
// The exit flies the coins of the final amount into the coin counter, which ends on the balance.
// The back key acts as continue: the HUD under the popup has ended its level.

#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Skin.h"
#include "game/screens/CoinsImagesMovement.h"
#include "game/ui/AUIPopup.h"
#include "game/ui/MoneyDisplay.h"
#include "game/ui/PushButton.h"
#include "game/ui/RewardedRequest.h"

#include <cstdint>
#include <memory>

namespace AdsManagement {
enum class RewardedVideoEvent;
} // namespace AdsManagement

namespace Tandor::Scene::MainScene::UI {

class MainSceneUIManager;

class ACollectPopup : public ::Tandor::UI::AUIPopup {
public:
    static constexpr float kCountStartDelay = 0.75f; // seconds before the reward counts up
    static constexpr float kCountSeconds = 1.25f;    // of the count-up, whatever the amount
    static constexpr float kNoThanksDelay = 1.5f;    // seconds after the count before the fade
    static constexpr float kNoThanksFade = 1;        // of the fade to half opacity
    static constexpr float kCoinsFlyTime = 0.5f;     // seconds of the exit before the hide animation
    static constexpr float kHideSeconds = 1.25f;     // of the hide animation
    // More flying pictures look the same and only cost frames: past this many, each one that
    // arrives counts its share of the coins.
    static constexpr std::int32_t kMaxFlyingCoins = 250;

    // Scene references, set by the content.
    engine::Ref<::Tandor::UI::PushButton> m_continueButton;
    engine::Ref<::Tandor::UI::PushButton> m_collectRewardedButton; // a rewarded-video button
    engine::Ref<engine::Text> m_goldRewardText;
    engine::Ref<CoinsImagesMovement> m_coinsImagesSystem;
    engine::Ref<engine::Text> m_noThanksText;
    engine::Ref<MoneyDisplay> m_moneyDisplay;
    engine::Ref<engine::Object> m_epicSkin;
    engine::Ref<engine::Object> m_rareSkin;
    engine::Ref<engine::RawImage> m_beforeScreenShot;
    engine::Ref<engine::RawImage> m_afterScreenShot;

    MainSceneUIManager* UIManager() const; // the manager, none if of another class

    bool IsClosable() const override { return true; } // the back key reaches Close()
    void Close() override;                             // continues: the popup leaves by its exit

    void SetScreenShot(std::shared_ptr<engine::Texture2D> before, std::shared_ptr<engine::Texture2D> after);
    void UpdateSkinRarity(Skin::Rarity rarity); // the ribbon of a rare or an epic skin, or none
    void DisplayGoNextButton();                 // the continue button usable
    void DisplayGoNextButtonWithDelay();        // usable after 2.5 s, its label faded in to half opacity
    void UpdateCoinsDisplay();                  // one arrived picture's coins on the counter
    void Continue();                            // exits with the reward, once
    void CollectRewardedButtonClicked();        // asks for the "collect_X5" video
    // Rewarded, while this showing waits for it and has not begun to exit: pays 4x the reward and
    // exits with 5x. Other events, and any event after the exit began, do nothing.
    void OnRewardedFinished(AdsManagement::RewardedVideoEvent adEvent);
    void WinCoin(std::int32_t coins); // flies the coins, at most kMaxFlyingCoins pictures

    std::int32_t coins() const { return m_coins; } // the reward of this showing, 0 until known
    std::int32_t exitCoins() const { return m_exitCoins; } // what the exit flies in, 0 before it

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The reward is known: the continue and the x5 pay this amount from now on.
    void RewardKnown(std::int32_t coins) { m_coins = coins; }
    void ShowReward(std::int32_t coins); // the reward text
    void EndCount(std::int32_t coins);   // the final amount shown with a punch, the continue delayed
    void StartCount(engine::Coroutine count);
    // Where the player goes once the popup has hidden.
    virtual void OpenNext() = 0;
    // The next screens, when registered; without one, the main menu with the next level, as root.
    void OpenWinPopupKey();
    void OpenChestRoomPanel(); // with history, not additive

private:
    engine::Coroutine X5Coins();
    engine::Coroutine ExitPopup(std::int32_t coins);
    void BeginExit(std::int32_t coins);
    void ShowBalanceBefore(std::int32_t coins);
    void ReturnToMainMenu(); // the counter below the balance by the coins to fly

    engine::Ref<engine::Animator> m_animator;
    std::int32_t m_coins = 0;
    std::int32_t m_exitCoins = 0;
    std::int32_t m_coinsInFlight = 0;    // not yet on the counter
    std::int32_t m_picturesInFlight = 0; // carrying them
    ::Tandor::UI::RewardedRequest m_reward; // a video was asked for during this showing
    bool m_exiting = false;
    engine::CoroutineId m_count;
    engine::Sequence m_noThanksReveal;
};

} // namespace Tandor::Scene::MainScene::UI
