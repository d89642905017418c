// The lose popup: the chest-room steps it takes away (saved at once) and gives back for a granted
// "revive" video, the restart, the back key, and the way back to the main menu on every path.
#include "ScreensWorld.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/FakeAdProvider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using screens_test::ScreensOptions;
using screens_test::ScreensWorld;
using Tandor::GameManager;
using Tandor::Scene::MainScene::UI::GamePanel;
using Tandor::Scene::MainScene::UI::LosePopup;

// Taken from the provider, so the waits below stay long enough if its video length changes.
constexpr float kAdSeconds = static_cast<float>(engine::FakeAdProvider::kDuration);

// A level being played on the HUD that ends lost, with `steps` saved chest-room steps; with
// `fakeAds` the pretend provider offers videos.
class LostLevel : public ScreensWorld {
public:
    // The order matters: the provider is installed before the level ends, so it is there when the
    // popup opens. When the constructor returns, the popup is open and the steps are already
    // taken.
    explicit LostLevel(std::int32_t steps, bool fakeAds = false, std::int32_t savedLevel = 0)
        : ScreensWorld(Options(steps, savedLevel)) {
        if (fakeAds) engine::FakeAdProvider::Install(*world);
        ui->OpenPanel<GamePanel>(true, false);
        Step();
        GameManager::OnLevelEnd(false, 1);
        Step();
    }

    // Static because it runs to build the base class, before this object's own part exists.
    static ScreensOptions Options(std::int32_t steps, std::int32_t savedLevel) {
        ScreensOptions options;
        options.chestSteps = steps;
        options.savedLevel = savedLevel;
        return options;
    }
    Tandor::UI::PushButton& Restart() const { return *losePopup->m_restartButton; }
    // The popup's continue button is the one that offers the video.
    Tandor::UI::PushButton& Revive() const { return *losePopup->m_continueButton; }
    float RestartAlpha() const { return losePopup->m_restartText->color.a; }
    // An unchecked cast: call it only on a world built with `fakeAds`, where the installed
    // provider really has this type.
    engine::FakeAdProvider& Ads() const { return static_cast<engine::FakeAdProvider&>(platform->GetAds()); }
};

TEST(LosePopupTest, ALossOpensThePopupAndTakesTheStepsAwayAtOnce) {
    struct Case {
        std::int32_t steps;
        bool reviveOffered;
    };
    // With 0 steps there is nothing to win back, so no video is offered and the restart needs no
    // wait. With 3, both the offer and the delay apply.
    for (const Case& c : {Case{0, false}, Case{3, true}}) {
        SCOPED_TRACE(std::to_string(c.steps) + " steps");
        LostLevel w(c.steps);
        EXPECT_EQ(w.ui->activePopup(), w.losePopup);
        EXPECT_FLOAT_EQ(w.gamePanel->m_topUI->alpha, 0);
        EXPECT_EQ(w.Revive().GetObject().ActiveSelf(), c.reviveOffered);
        EXPECT_EQ(w.losePopup->m_noKeysHint->ActiveSelf(), !c.reviveOffered) << "in the revive's place";
        EXPECT_EQ(w.Datas().chestRoomProgressionStep(), 0);
        EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 0) << "written to the file, not only marked";
        if (!c.reviveOffered) {
            EXPECT_TRUE(w.Restart().isInteractable()) << "at once";
            EXPECT_FLOAT_EQ(w.RestartAlpha(), 1);
            continue;
        }
        // The popup remembers the 3 steps while the saved count is already 0; this is the amount a
        // revive can return.
        EXPECT_EQ(w.losePopup->previousChestProgression(), c.steps);
        // The restart waits 1.5 s, then its label fades in over 1 s to half opacity.
        EXPECT_FALSE(w.Restart().isInteractable());
        EXPECT_FLOAT_EQ(w.RestartAlpha(), 0);
        w.StepSeconds(LosePopup::kRestartDelay);
        // The tolerance covers a fade that has just begun, as the wait runs in whole frames.
        EXPECT_NEAR(w.RestartAlpha(), 0, 0.02f);
        // 2.4 s after opening the button is still locked, and at 2.6 s it is free: it unlocks when
        // the fade ends, not when it starts.
        w.StepSeconds(LosePopup::kRestartFade - 0.1f);
        EXPECT_FALSE(w.Restart().isInteractable());
        w.StepSeconds(0.2f);
        EXPECT_TRUE(w.Restart().isInteractable());
        EXPECT_FLOAT_EQ(w.RestartAlpha(), 0.5f);
    }
}

TEST(LosePopupTest, RestartAcceptsTheLossAndReturnsToTheMainMenuAsRoot) {
    LostLevel w(3);
    w.StepSeconds(LosePopup::kRestartDelay + LosePopup::kRestartFade + 0.1f);
    w.Click(w.Restart());
    w.ExpectMainMenuAsRoot(*w.losePopup);
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 0);
    EXPECT_EQ(w.Datas().level(), 0) << "the same level again";
    // A won level comes back in the Menu state; a lost one is already in Game behind the menu.
    EXPECT_EQ(w.game->gameState(), GameManager::GameState::Game) << "reloaded as a retry";
}

TEST(LosePopupTest, TheBackKeyActsAsTheRestart) {
    LostLevel w(3);
    // Pressed while the restart button is still in its waiting time, so the back key isn't bound
    // by that delay.
    engine::Input::Of(*w.world).PressBack();
    w.Step(2);
    w.ExpectMainMenuAsRoot(*w.losePopup);
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 0);
}

TEST(LosePopupTest, AGrantedReviveGivesTheStepsBackAndReturnsToTheMainMenuAsRoot) {
    LostLevel w(3, true);
    ASSERT_TRUE(w.Revive().isInteractable()) << "the pretend provider has a video";
    w.Click(w.Revive());
    EXPECT_TRUE(w.Ads().Showing());
    EXPECT_TRUE(w.IsShown(*w.losePopup)) << "nothing before the reward";
    // The file still says 0 during the video, so quitting half-way leaves the loss in force.
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 0);
    w.StepSeconds(kAdSeconds + 0.1f);
    EXPECT_FALSE(w.Ads().Showing());
    w.ExpectMainMenuAsRoot(*w.losePopup);
    EXPECT_EQ(w.Datas().chestRoomProgressionStep(), 3);
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 3) << "written to the file at once";

    // The next loss takes them again; its restart leaves none.
    w.ui->OpenPanel<GamePanel>(true, false);
    // Second loss in the same world: the 3 returned steps go again, and the restart goes through
    // its delay once more, which shows that the popup starts over on each opening.
    GameManager::OnLevelEnd(false, 1);
    w.Step();
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 0);
    w.StepSeconds(LosePopup::kRestartDelay + LosePopup::kRestartFade + 0.1f);
    w.Click(w.Restart());
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 0);
    w.ExpectMainMenuAsRoot(*w.losePopup);
}

TEST(LosePopupTest, WithoutAProviderTheReviveStaysDisabled) {
    LostLevel w(3);
    // Several frames pass so that a button enabled late would be noticed.
    w.Step(10);
    // Two separate conditions: saved steps make the button visible, an available video makes it
    // usable. The click below must therefore change nothing.
    EXPECT_TRUE(w.Revive().GetObject().ActiveSelf());
    EXPECT_FALSE(w.Revive().isInteractable());
    w.Click(w.Revive());
    EXPECT_TRUE(w.IsShown(*w.losePopup));
    EXPECT_EQ(w.Datas().chestRoomProgressionStep(), 0);
}

TEST(LosePopupTest, AVideoThatEndsAfterThePopupClosedPaysNothing) {
    LostLevel w(3, true);
    w.Click(w.Revive());
    engine::Input::Of(*w.world).PressBack(); // the player leaves while the video plays
    w.Step(2);
    w.ExpectMainMenuAsRoot(*w.losePopup);
    // Lets the video run to its end with the popup gone. The steps must stay at 0 and the menu
    // must stay in place, as the reward has no open popup to go to.
    w.StepSeconds(kAdSeconds + 0.1f);
    EXPECT_FALSE(w.Ads().Showing());
    EXPECT_EQ(w.Datas().chestRoomProgressionStep(), 0);
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 0);
    w.ExpectMainMenuAsRoot(*w.losePopup);
}

TEST(LosePopupTest, TheRestartAsksForAnInterstitialOnlyPastItsStartLevel) {
    struct Case {
        std::int32_t savedLevel;
        bool interstitial;
    };
    // The limit lies between the saved indexes 2 and 3. Both cases have 0 chest-room steps, so the
    // restart can be clicked without waiting.
    for (const Case& c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.savedLevel));
        LostLevel w(0, true, c.savedLevel);
        w.Click(w.Restart());
        EXPECT_EQ(w.Ads().Showing(), c.interstitial);
        // The way to the menu doesn't wait for the video: with index 3 the menu is reached while
        // the interstitial is still showing.
        w.ExpectMainMenuAsRoot(*w.losePopup);
    }
}

} // namespace
