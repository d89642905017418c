// The key popup after a won level: the key bar's move from the step before to the saved one, the
// continue to the main menu or, at the maximum, into the chest room (the steps spent and saved at
// once), the interstitial past its start level, the free skin every fourth continue, the "open
// chest house" video, a late video and the back key.
#include "ScreensWorld.h"

#include "engine/input/Input.h"
#include "engine/services/FakeAdProvider.h"
#include "game/app/ads/AdsManagement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AdsManagement::RewardedVideoEvent;
using screens_test::ScreensOptions;
using screens_test::ScreensWorld;
using Tandor::GameManager;
using Tandor::Scene::MainScene::UI::GamePanel;
using Tandor::Scene::MainScene::UI::WinPopupKey;

constexpr float kAdSeconds = static_cast<float>(engine::FakeAdProvider::kDuration);
// The time until the continue button can be pressed: the label's delay, its fade and a small
// margin.
constexpr float kRevealSeconds = WinPopupKey::kNoThanksDelay + WinPopupKey::kNoThanksFade + 0.1f;

// The default of one step lies below the maximum, so continue leads to the main menu unless a test
// asks for four.
struct Setup {
    std::int32_t steps = 1;
    bool fakeAds = false;
    std::int32_t savedLevel = 0;
    std::size_t rareSkins = 0;
};

// The key popup open over the ended HUD, with `steps` saved chest-room steps.
class WonLevel : public ScreensWorld {
public:
    // The provider is installed before the popup opens, so the video button finds a video
    // available. The HUD is opened first and given a frame, so the popup lies over it as after a
    // real level.
    explicit WonLevel(Setup setup) : ScreensWorld(Options(setup)) {
        if (setup.fakeAds) engine::FakeAdProvider::Install(*world);
        ui->OpenPanel<GamePanel>(true, false);
        Step();
        ui->OpenPopup<WinPopupKey>();
        Step();
    }

    static ScreensOptions Options(const Setup& setup) {
        ScreensOptions options;
        options.chestSteps = setup.steps;
        options.savedLevel = setup.savedLevel;
        options.rareSkins = setup.rareSkins;
        return options;
    }
    Tandor::UI::PushButton& Continue() const { return *winKeyPopup->m_continueButton; }
    Tandor::UI::PushButton& OpenChest() const { return *winKeyPopup->m_openChestRoomRewardedButton; }
    // The cast is unchecked, so the tests call this only in worlds built with fakeAds set.
    engine::FakeAdProvider& Ads() const { return static_cast<engine::FakeAdProvider&>(platform->GetAds()); }
    // Counts the key pictures that are enabled, which is what the player sees, and not the step in
    // the data.
    int LitKeys() const {
        int lit = 0;
        for (const auto& key : winKeyPopup->m_keyProgress->m_activeKeys)
            lit += key->Enabled() ? 1 : 0;
        return lit;
    }
    // The button ignores presses until its label has faded in, so the wait has to come before the
    // click.
    void ClickContinue() {
        StepSeconds(kRevealSeconds);
        Click(Continue());
    }
    // Opens the popup again in the same world, so its count of continues carries on from the last
    // one.
    void Reopen() {
        ui->OpenPopup<WinPopupKey>();
        Step();
    }

    // In the chest room as the root, with no history and no popup.
    void ExpectChestRoomAsRoot() const {
        // Checks that the popup and the HUD are both gone and that nothing is left in the history,
        // so back cannot return to the finished level.
        EXPECT_FALSE(IsShown(*winKeyPopup));
        EXPECT_EQ(ui->activePopup(), nullptr);
        EXPECT_EQ(ui->currentPanel(), chestRoom);
        EXPECT_EQ(ui->rootPanel(), chestRoom);
        EXPECT_EQ(ui->previousPanels().Count(), 0);
        EXPECT_FALSE(IsShown(*gamePanel));
        EXPECT_EQ(game->gameState(), GameManager::GameState::Menu) << "the level was reloaded";
    }
};

// The popup opens with one key fewer than the saved steps: 1 shows none and then one, 3 shows two
// and then three. The bar is checked a tenth of a second before and after the delay to pin down
// the moment.
TEST(WinPopupKeyTest, TheKeyBarMovesFromTheStepBeforeToTheSavedOneAfterTwoSeconds) {
    for (const std::int32_t steps : {1, 3}) {
        SCOPED_TRACE(std::to_string(steps) + " steps");
        WonLevel w({.steps = steps});
        EXPECT_EQ(w.LitKeys(), steps - 1);
        // Below the four steps of the maximum the video button is offered and the picture in its
        // place stays hidden.
        EXPECT_TRUE(w.OpenChest().GetObject().ActiveSelf());
        EXPECT_FALSE(w.winKeyPopup->m_openChestRoomImage->ActiveSelf());
        w.StepSeconds(WinPopupKey::kKeyProgressDelay - 0.1f);
        EXPECT_EQ(w.LitKeys(), steps - 1);
        w.StepSeconds(0.2f);
        EXPECT_EQ(w.LitKeys(), steps);
    }
}

// The label fades from invisible to half opacity, not to full, and the button works only once that
// is done.
TEST(WinPopupKeyTest, ContinueWaitsForItsLabelThenReturnsToTheMainMenuAsRoot) {
    WonLevel w({.steps = 2});
    EXPECT_FALSE(w.Continue().isInteractable());
    EXPECT_FLOAT_EQ(w.winKeyPopup->m_noThanksText->color.a, 0);
    w.ClickContinue();
    EXPECT_FLOAT_EQ(w.winKeyPopup->m_noThanksText->color.a, 0.5f);
    w.ExpectMainMenuAsRoot(*w.winKeyPopup);
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 2) << "the steps are kept";
    EXPECT_EQ(w.game->gameState(), GameManager::GameState::Menu);
}

// Level 3 with a provider installed would bring an interstitial on the way to the main menu, so
// its absence here is due to the chest-room path alone.
TEST(WinPopupKeyTest, AtTheMaximumContinueSpendsTheStepsAtOnceAndOpensTheChestRoom) {
    WonLevel w({.steps = 4, .fakeAds = true, .savedLevel = 3});
    w.ClickContinue();
    w.ExpectChestRoomAsRoot();
    EXPECT_EQ(w.Datas().chestRoomProgressionStep(), 0);
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 0) << "written to the file, not only marked";
    EXPECT_FALSE(w.Ads().Showing()) << "no interstitial on the way to the chest room";
    EXPECT_EQ(w.winKeyPopup->gameWon(), 1) << "the continue still counts";
}

// Level 2 is the last without an interstitial and level 3 the first with one. The main menu must
// be the root in both cases, even while the video is showing.
TEST(WinPopupKeyTest, ContinueAsksForAnInterstitialOnlyPastItsStartLevel) {
    struct Case {
        std::int32_t savedLevel;
        bool interstitial;
    };
    for (const Case& c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.savedLevel));
        WonLevel w({.fakeAds = true, .savedLevel = c.savedLevel});
        w.ClickContinue();
        EXPECT_EQ(w.Ads().Showing(), c.interstitial);
        w.ExpectMainMenuAsRoot(*w.winKeyPopup);
    }
}

// With 8 rare skins owned the fourth continue makes the offer and sets the count back to 0, so the
// fifth gives 1. With 9 owned it simply counts on to 5. The catalogue holds ten, so a rare skin is
// still locked in both cases.
TEST(WinPopupKeyTest, EveryFourthContinueOffersAFreeSkinWhileEightRareSkinsOrFewerAreOwned) {
    struct Case {
        int rareOwned;
        std::vector<int> countsAfterEachContinue;
        std::vector<bool> offered;
    };
    for (const Case& c : {Case{8, {1, 2, 3, 0, 1}, {false, false, false, true, false}},
                          Case{9, {1, 2, 3, 4, 5}, {false, false, false, false, false}}}) {
        SCOPED_TRACE(std::to_string(c.rareOwned) + " rare skins owned");
        WonLevel w({.rareSkins = 10});
        for (int id = 0; id < c.rareOwned; ++id)
            w.Datas().UnlockSkin(1, id);
        std::vector<int> counts;
        std::vector<bool> offered;
        for (std::size_t i = 0; i < c.countsAfterEachContinue.size(); ++i) {
            // The constructor has already opened the popup for the first round.
            if (i > 0) w.Reopen();
            w.ClickContinue();
            counts.push_back(w.winKeyPopup->gameWon());
            offered.push_back(w.IsShown(*w.freeSkinPopup));
            // The offer lies over the main menu and has to be closed before the menu can be
            // checked as free of popups.
            if (offered.back()) {
                EXPECT_EQ(w.ui->activePopup(), w.freeSkinPopup);
                w.Click(*w.freeSkinPopup->m_closeButton);
            }
            w.ExpectMainMenuAsRoot(*w.winKeyPopup);
        }
        EXPECT_EQ(counts, c.countsAfterEachContinue);
        EXPECT_EQ(offered, c.offered);
    }
}

// The video is a second way into the chest room, apart from the continue: it needs no full key
// bar, keeps the two steps and leaves the count of continues at 0.
TEST(WinPopupKeyTest, AGrantedVideoOpensTheChestRoomInPlaceOfTheMainMenu) {
    WonLevel w({.steps = 2, .fakeAds = true});
    ASSERT_TRUE(w.OpenChest().isInteractable()) << "the pretend provider has a video";
    w.Click(w.OpenChest());
    EXPECT_TRUE(w.Ads().Showing());
    EXPECT_TRUE(w.IsShown(*w.winKeyPopup)) << "nothing before the reward";
    w.StepSeconds(kAdSeconds + 0.1f);
    w.ExpectChestRoomAsRoot();
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 2) << "the video does not spend the steps";
    EXPECT_EQ(w.winKeyPopup->gameWon(), 0) << "no continue";
}

// The events are fed in by hand after one request. The three others leave the popup open and the
// request alive, so the reward that follows them still opens the chest room.
TEST(WinPopupKeyTest, OnlyARewardedEventOpensTheChestRoom) {
    WonLevel w({.steps = 2});
    w.winKeyPopup->OpenChestRoomRewardedButtonClicked();
    for (const RewardedVideoEvent event :
         {RewardedVideoEvent::Opened, RewardedVideoEvent::Closed, RewardedVideoEvent::Failed}) {
        w.winKeyPopup->OnRewardedFinished(event);
        w.Step();
        EXPECT_TRUE(w.IsShown(*w.winKeyPopup));
        EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 2);
    }
    w.winKeyPopup->OnRewardedFinished(RewardedVideoEvent::Rewarded);
    w.Step();
    w.ExpectChestRoomAsRoot();
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 2);
}

// Back closes the popup and counts as the one continue; the reward that comes later must neither
// move the player out of the main menu nor count again.
TEST(WinPopupKeyTest, AVideoThatEndsAfterThePopupClosedOpensNothing) {
    WonLevel w({.steps = 2, .fakeAds = true});
    w.Click(w.OpenChest());
    engine::Input::Of(*w.world).PressBack(); // the player goes on while the video plays
    w.Step(2);
    w.ExpectMainMenuAsRoot(*w.winKeyPopup);
    w.StepSeconds(kAdSeconds + 0.1f);
    EXPECT_FALSE(w.Ads().Showing());
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 2);
    EXPECT_EQ(w.winKeyPopup->gameWon(), 1) << "the back key continued, once";
    w.ExpectMainMenuAsRoot(*w.winKeyPopup);
}

// Pressed at once, without waiting for the label: the key works while the button itself is still
// disabled. With four steps it must spend them and lead to the chest room, just as a click would.
TEST(WinPopupKeyTest, TheBackKeyActsAsContinue) {
    WonLevel w({.steps = 4});
    engine::Input::Of(*w.world).PressBack();
    w.Step(2);
    w.ExpectChestRoomAsRoot();
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 0);
    EXPECT_EQ(w.winKeyPopup->gameWon(), 1);
}

} // namespace
