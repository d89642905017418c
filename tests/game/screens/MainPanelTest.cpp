// The main menu: the offline-earning offer by time away, the level and coin labels, the buttons, the
// back key and the cover over the start-up splash.
#include "ScreensWorld.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using screens_test::ScreensOptions;
using screens_test::ScreensWorld;
using Tandor::Scene::MainScene::UI::GamePanel;
using Tandor::Scene::MainScene::UI::MainPanel;

// Absences are counted in seconds.
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;

// ---- offline earning -----------------------------------------------------------------------------

struct AbsenceCase {
    const char* name;
    std::optional<std::int64_t> absence; // none: the game never quit before
    bool enabled;
    // Also the expected number of coins, at one per hour.
    std::uint64_t hours; // offered; 0: no popup
};
// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of AbsenceCase. Without it, failures would print the raw bytes of the case.
void PrintTo(const AbsenceCase& c, std::ostream* os) {
    *os << c.name;
}

class OfflineEarningTest : public testing::TestWithParam<AbsenceCase> {};

TEST_P(OfflineEarningTest, TheMenuOffersOneCoinPerWholeHourAwayUpToTwoDays) {
    const AbsenceCase& c = GetParam();
    ScreensOptions options;
    options.absence = c.absence;
    options.offlineEarning = c.enabled;
    ScreensWorld w(options);
    ASSERT_TRUE(w.mainPanel->initialized());
    // Zero hours must give no popup at all, not one that offers nothing, and the checks of its
    // content are skipped.
    if (c.hours == 0) {
        EXPECT_EQ(w.ui->activePopup(), nullptr);
        EXPECT_FALSE(w.IsShown(*w.offlinePopup));
        return;
    }
    EXPECT_EQ(w.ui->activePopup(), w.offlinePopup);
    EXPECT_EQ(w.offlinePopup->coinGain(), c.hours);
    EXPECT_EQ(w.offlinePopup->m_coinGainText->text, "$ " + std::to_string(c.hours));
}

// Hours are cut, not rounded: 3599 s give 0, 3600 s give 1, and 7140 s still give 1. Three days
// are 72 hours but pay 48. A negative absence counts as none. The last argument turns each case's
// name into the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Absences, OfflineEarningTest,
                         testing::Values(AbsenceCase{"NeverQuit", std::nullopt, true, 0},
                                         AbsenceCase{"TwentyNineMinutes", 29 * kMinute, true, 0},
                                         AbsenceCase{"FortyFiveMinutes", 45 * kMinute, true, 0},
                                         AbsenceCase{"JustUnderAnHour", kHour - 1, true, 0},
                                         AbsenceCase{"OneHour", kHour, true, 1},
                                         AbsenceCase{"OneHourFiftyNine", kHour + 59 * kMinute, true, 1},
                                         AbsenceCase{"ThreeDays", 72 * kHour, true, 48},
                                         AbsenceCase{"ClockSetBack", -2 * kHour, true, 0},
                                         AbsenceCase{"DisabledInTheConfiguration", 72 * kHour, false, 0}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(MainPanelTest, EachUtcUpdateChecksTheTimeAwayAgain) {
    ScreensOptions options;
    options.absence = 29 * kMinute;
    ScreensWorld w(options);
    ASSERT_EQ(w.ui->activePopup(), nullptr);

    // The first 29 minutes were too short for an offer. Whether or not they count, the two hours
    // added here make 2 whole hours.
    w.platform->Clock().Advance(2 * kHour); // a resume two hours later
    // The time away is worked out before the event is raised, so that the menu's check finds the
    // new value.
    w.root->CheckAppFocusTimes();
    Tandor::ApplicationManager::onUTCTimeUpdated();
    EXPECT_EQ(w.ui->activePopup(), w.offlinePopup);
    EXPECT_EQ(w.offlinePopup->coinGain(), 2u);
}

// ---- labels --------------------------------------------------------------------------------------

TEST(MainPanelTest, TheLevelLabelShowsTheSavedIndexPlusOne) {
    // Index 0 must read "Level 1", so the player never sees a level 0.
    for (const std::int32_t level : {0, 3}) {
        ScreensOptions options;
        options.savedLevel = level;
        ScreensWorld w(options);
        EXPECT_EQ(w.mainPanel->levelText->text, "Level " + std::to_string(level + 1));
    }
}

TEST(MainPanelTest, ACoinsChangeShowsTheSavedBalanceWhateverItCarriesAndBounces) {
    ScreensOptions options;
    options.coins = 999;
    ScreensWorld w(options);
    EXPECT_EQ(w.mainPanel->moneyText->text, "999");
    // Half a second passes first, so that the bounce measured below starts from a label at rest.
    w.StepSeconds(0.5f);

    // The balance is written directly and the event carries 1 and 2. A label built from the
    // event's values would show one of those.
    w.Datas().coins(12345);
    Tandor::ApplicationManager::onCoinsChange(1, 2);
    // 12345 is 12.345 thousand: the third decimal is dropped, not rounded up to 12.35.
    EXPECT_EQ(w.mainPanel->moneyText->text, "12.34K");
    const engine::Transform& label = w.mainPanel->moneyText->GetTransform();
    // The bounce by time since the event: about 0.85 at 0.1 s, about 1.1 at 0.2 s, and exactly 1
    // by 0.4 s. The middle values have a tolerance because frames needn't hit the peaks.
    w.StepSeconds(0.1f);
    EXPECT_NEAR(label.localScale.x, 0.85f, 0.02f);
    w.StepSeconds(0.1f);
    EXPECT_NEAR(label.localScale.x, 1.1f, 0.02f);
    w.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(label.localScale.x, 1.f);
}

// ---- buttons and back ------------------------------------------------------------------------------

TEST(MainPanelTest, StartOpensTheHudWithHistoryAndStartsTheLevel) {
    ScreensWorld w;
    ASSERT_EQ(w.ui->currentPanel(), w.mainPanel);
    w.Click(*w.mainPanel->m_startButton);
    EXPECT_EQ(w.ui->currentPanel(), w.gamePanel);
    EXPECT_FALSE(w.IsShown(*w.mainPanel));
    ASSERT_EQ(w.ui->previousPanels().Count(), 1);
    EXPECT_EQ(w.ui->previousPanels()[0], std::type_index(typeid(MainPanel)));
    // Only "not Menu" is asked, since a level without work is won at once and may already have
    // left the Game state.
    EXPECT_NE(w.game->gameState(), Tandor::GameManager::GameState::Menu);
}

TEST(MainPanelTest, SettingsOpensTheSettingsPopup) {
    ScreensWorld w;
    w.Click(*w.mainPanel->m_settingsButton);
    EXPECT_EQ(w.ui->activePopup(), w.settingsPopup);
    EXPECT_EQ(w.ui->currentPanel(), w.mainPanel);
}

TEST(MainPanelTest, BackOnTheMainMenuDoesNothing) {
    ScreensWorld w;
    engine::Input::Of(*w.world).PressBack();
    w.Step(2);
    EXPECT_EQ(w.ui->currentPanel(), w.mainPanel);
    EXPECT_TRUE(w.IsShown(*w.mainPanel));
    EXPECT_EQ(w.ui->activePopup(), nullptr) << "no quit confirmation";
    // Back must not ask the platform to quit either, with or without a popup.
    EXPECT_FALSE(w.platform->QuitRequested());
}

TEST(MainPanelTest, ShowingTheMenuAgainRefreshesTheLevelAndShowsTheGameplay) {
    ScreensWorld w;
    // Switched off by hand, so that finding it active at the end is due to the menu being shown.
    w.game->GetObject().SetActive(false);
    w.Datas().level(6);
    // The menu is already open at this point; going over the HUD makes the next call a real new
    // showing.
    w.ui->OpenPanel<GamePanel>(true, false);
    w.ui->OpenPanel<MainPanel>(true, false);
    EXPECT_EQ(w.mainPanel->levelText->text, "Level 7");
    EXPECT_TRUE(w.game->GetObject().ActiveSelf());
}

// ---- shop page -----------------------------------------------------------------------------------

struct ShopCase {
    int owned;           // common skins owned (the first is owned from the start)
    std::uint64_t coins; // the next common price: 130 x 2^(owned - 1)
    // 0 is the page of common skins.
    int page;
};

TEST(MainPanelTest, TheShopOpensOnTheCommonPageOnlyWhenTheNextPriceIsCovered) {
    // Each price is tried one coin short and exactly met: 129 and 130 for the second skin, 259 and
    // 260 for the third. With all 3 owned there is no next price, so even 1000000 coins lead to
    // page 1.
    const ShopCase cases[] = {
        {1, 129, 1}, {1, 130, 0}, {2, 259, 1}, {2, 260, 0}, {3, 0, 1}, {3, 1000000, 1},
    };
    for (const ShopCase& c : cases) {
        ScreensOptions options;
        options.commonSkins = 3;
        options.coins = c.coins;
        ScreensWorld w(options);
        // Starts at 1 because skin 0 is owned from the beginning: `owned` = 3 unlocks ids 1 and 2.
        for (int id = 1; id < c.owned; ++id)
            w.Datas().UnlockSkin(0, id);
        EXPECT_EQ(w.mainPanel->ShopStartPage(), c.page) << c.owned << " owned, " << c.coins << " coins";
    }
}

// ---- the start-up cover ----------------------------------------------------------------------------

TEST(MainPanelTest, TheCoverStaysUntilOneSecondAfterTheSplashHasFinished) {
    ScreensOptions options;
    options.splashShowing = true;
    ScreensWorld w(options);
    engine::Object& cover = *w.mainPanel->m_secureSplashScreenImage;
    // Three seconds with the splash still up must not lift the cover, so the one-second delay
    // can't be counted from the start of the game.
    w.StepSeconds(3);
    EXPECT_TRUE(cover.ActiveSelf());
    w.platform->SetSplashScreenFinished(true);
    // 0.9 s and then 1.1 s after the splash finished enclose the delay of one second.
    w.StepSeconds(0.9f);
    EXPECT_TRUE(cover.ActiveSelf());
    w.StepSeconds(0.2f);
    EXPECT_FALSE(cover.ActiveSelf());
}

} // namespace
