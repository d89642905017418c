// The HUD: the next-tool button by activity and progress, the missions, the stars, the banners, the
// end of a level with its chest-room step and win popup, the way back to the menu, the captures.
#include "ScreensWorld.h"

#include "engine/graphics/RenderService.h"
#include "engine/input/Input.h"
#include "game/ui/AUIPopup.h"
#include "support/engine/ScopedHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using screens_test::ScreensOptions;
using screens_test::ScreensWorld;
using Tandor::Activity;
using Tandor::GameManager;
using Tandor::Scene::MainScene::UI::ACollectPopup;
using Tandor::Scene::MainScene::UI::GamePanel;
using Tandor::Scene::MainScene::UI::MainPanel;

// The HUD shown without starting a level, so the test alone raises the run's events.
class HudWorld : public ScreensWorld {
public:
    // Options go straight to the base world. The frame stepped here comes before the test body, so
    // the first event a test raises reaches a HUD that is already open.
    explicit HudWorld(ScreensOptions options = {}) : ScreensWorld(options) {
        ui->OpenPanel<GamePanel>(true, false);
        Step();
    }
    // Reads the button object's own active flag. Whether the button would accept a click is a
    // separate state that this doesn't tell.
    bool NextToolShown() const { return gamePanel->m_nextToolButton->GetObject().ActiveSelf(); }
};

// ---- the next-tool button ------------------------------------------------------------------------

struct ProgressCase {
    Activity activity;
    // Expected right after the activity change, before a single progress report. Only Engraving
    // starts with the button showing.
    bool shownAtStart;
    std::vector<std::pair<float, bool>> reports; // progress, then whether the button shows
};

// One world serves all the cases, so each activity change also has to undo what the case before
// left behind. Repairing ends with the button showing, and Cutting must start with it hidden.
TEST(GamePanelTest, TheNextToolButtonShowsPastTheActivitysThreshold) {
    // The comparison is strict: Cleaning stays hidden at exactly 0.7 and shows at 0.7001. It isn't
    // latched either, as the later 0.3 hides the button again. Removing never shows it, even at
    // 1.5. Engraving is visible at first, yet a report of 0.9 hides it and 0.91 brings it back.
    const ProgressCase cases[] = {
        {Activity::Cleaning, false, {{0.5f, false}, {0.7f, false}, {0.7001f, true}, {0.3f, false}}},
        {Activity::Repairing, false, {{0.9f, false}, {0.91f, true}}},
        {Activity::Cutting, false, {{0.9f, false}, {1.f, true}}},
        {Activity::Removing, false, {{0.99f, false}, {1.f, false}, {1.5f, false}}},
        {Activity::Engraving, true, {{0.95f, true}, {0.9f, false}, {0.91f, true}}},
    };
    HudWorld w;
    for (const ProgressCase& c : cases) {
        GameManager::OnActivityChange(c.activity, Activity::None);
        EXPECT_EQ(w.NextToolShown(), c.shownAtStart) << Tandor::ActivityName(c.activity);
        for (const auto& [progress, shown] : c.reports) {
            // Each report is judged on its own value, so their order in the table matters: a drop
            // after a high value is what proves that the button can hide again.
            GameManager::OnProgressUpdate(progress);
            EXPECT_EQ(w.NextToolShown(), shown) << Tandor::ActivityName(c.activity) << " at " << progress;
        }
    }
}

TEST(GamePanelTest, TheGaugeHoldsTheProgressClampedToOne) {
    HudWorld w;
    GameManager::OnActivityChange(Activity::Cleaning, Activity::None);
    // The negative value comes last on purpose for the check: the gauge is full from 1.7 by then,
    // so reading 0 means the fill was really written and not just left at its start value.
    for (const auto& [progress, fill] : {std::pair{0.25f, 0.25f}, {1.7f, 1.f}, {-0.5f, 0.f}}) {
        GameManager::OnProgressUpdate(progress);
        EXPECT_FLOAT_EQ(w.gamePanel->m_progressionGauge->fillAmount, fill) << progress;
    }
}

TEST(GamePanelTest, TheNextToolButtonSkipsToTheNextActivity) {
    HudWorld w;
    // Engraving is the activity whose button shows without a progress report, so the click needs
    // no preparation.
    GameManager::OnActivityChange(Activity::Engraving, Activity::None);
    ASSERT_TRUE(w.NextToolShown());
    w.Click(*w.gamePanel->m_nextToolButton);
    // The work-free level has no activity left: skipping ends it.
    EXPECT_EQ(w.game->gameState(), GameManager::GameState::End);
}

// ---- missions ------------------------------------------------------------------------------------

TEST(GamePanelTest, EachActivityShowsItsMissionTextAndIcon) {
    // The order counts: entry i is compared with missionIcons[i], so a new activity has to take
    // the same position in both lists.
    const std::pair<Activity, const char*> missions[] = {
        {Activity::Cleaning, "Clean teeth!"},    {Activity::Repairing, "Fill cavities!"},
        {Activity::Cutting, "Cut teeth!"},       {Activity::Removing, "Remove teeth!"},
        {Activity::Engraving, "Engrave teeth!"},
    };
    HudWorld w;
    for (std::size_t i = 0; i < std::size(missions); ++i) {
        GameManager::OnActivityChange(missions[i].first, Activity::None);
        EXPECT_EQ(w.gamePanel->m_missionText->text, missions[i].second);
        // Textures are compared, not whole sprites, which is enough to tell the icons apart.
        EXPECT_EQ(w.gamePanel->m_iconMission->sprite.texture, w.missionIcons[i].texture)
            << missions[i].second;
        EXPECT_EQ(w.gamePanel->currentActivity(), missions[i].first);
    }
    EXPECT_FLOAT_EQ(w.gamePanel->m_topUI->alpha, 1);

    // End keeps the last mission's text and only takes the button away. Engraving, the last entry
    // of the loop, had it showing, so the check isn't met by a button that was hidden anyway.
    GameManager::OnActivityChange(Activity::End, Activity::None);
    EXPECT_EQ(w.gamePanel->m_missionText->text, "Engrave teeth!");
    EXPECT_FALSE(w.NextToolShown());
    // None also leaves text and icon as they were. What changes is the alpha of the top bar, so
    // stale content stays in place but can't be seen.
    GameManager::OnActivityChange(Activity::None, Activity::None);
    EXPECT_EQ(w.gamePanel->m_missionText->text, "Engrave teeth!");
    EXPECT_EQ(w.gamePanel->m_iconMission->sprite.texture, w.missionIcons[4].texture);
    EXPECT_FLOAT_EQ(w.gamePanel->m_topUI->alpha, 0) << "None hides the top bar";
    // The miniature's state is read after one more frame, unlike the values above, which are
    // checked as soon as the event returns.
    w.Step();
    EXPECT_EQ(w.miniature->CurrentState(), "hidden");
}

// ---- stars ---------------------------------------------------------------------------------------

TEST(GamePanelTest, StarsBelowTheCountAreHeldAndTheOthersCrossed) {
    // Counts outside 0 to 3 are part of the contract: 5 holds all three stars and -1 holds none.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 3}, {-1, 0}}; // count, held
    HudWorld w;
    for (const auto& [count, held] : cases) {
        GameManager::OnStarChanged(count);
        // The first run of the animation is cut short after 0.3 s by the same count. If the second
        // run took its end scales from the half-way ones, the exact comparisons below would fail.
        w.StepSeconds(0.3f);
        GameManager::OnStarChanged(count); // a repeat mid-way ends on the same scales
        w.StepSeconds(1.6f);
        // The count is kept as it was sent, without clamping: after 5 this reads 5, although only
        // three stars exist to be held.
        EXPECT_EQ(w.gamePanel->activeStars(), count);
        for (int i = 0; i < 3; ++i) {
            const engine::Image& star = *w.gamePanel->m_stars[static_cast<std::size_t>(i)];
            const engine::Image& cross = *w.gamePanel->m_starsCross[static_cast<std::size_t>(i)];
            // Stars are held from the left of the array: with a count of 2, stars 0 and 1 are held
            // and star 2 is crossed.
            const bool isHeld = i < held;
            SCOPED_TRACE("count " + std::to_string(count) + ", star " + std::to_string(i));
            // The two images end in opposite states. A held star rests at scale 1 with its cross
            // disabled at 0.2; a crossed one shrinks to 0.8 under an enabled cross at 1.1.
            EXPECT_FLOAT_EQ(star.GetTransform().localScale.x, isHeld ? 1.f : 0.8f);
            EXPECT_EQ(cross.Enabled(), !isHeld);
            EXPECT_FLOAT_EQ(cross.GetTransform().localScale.x, isHeld ? 0.2f : 1.1f);
            // Full opacity is required of held stars only. The alpha of a crossed star is left
            // open here.
            if (isHeld) {
                EXPECT_FLOAT_EQ(star.color.a, 1.f);
            }
        }
    }
}

// Guards against indexing the crosses by the number of stars: the two lists are filled separately
// and may differ in length.
TEST(GamePanelTest, OnlyAsManyStarsAsCrossesAreHandled) {
    HudWorld w;
    w.gamePanel->m_starsCross.pop_back();
    // A count of 0 would cross all three stars. With two crosses left, star 1 still shrinks to 0.8
    // while star 2 keeps its scale of 1.
    GameManager::OnStarChanged(0);
    w.StepSeconds(1.6f);
    EXPECT_FLOAT_EQ(w.gamePanel->m_stars[1]->GetTransform().localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(w.gamePanel->m_stars[2]->GetTransform().localScale.x, 1.f) << "no cross, untouched";
}

// The fade works on the alpha alone as far as the end result goes: the star is invisible but its
// scale is back at 1, so it would show at normal size once its alpha is restored.
TEST(GamePanelTest, AFadedStarEndsInvisibleAtItsScale) {
    HudWorld w;
    engine::Image& star = *w.gamePanel->m_stars[0];
    w.StepSeconds(1.1f);
    w.gamePanel->DoFadeStar(star);
    w.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(star.color.a, 0.f);
    EXPECT_FLOAT_EQ(star.GetTransform().localScale.x, 1.f);
}

// ---- showing the HUD -----------------------------------------------------------------------------

TEST(GamePanelTest, ShowingTheHudResetsTheTopBarAndShowsTheClientsBanner) {
    using Rarity = Tandor::Skin::Rarity;
    // COMMON comes back at the end so that a banner left on by EPIC would be caught. RARE followed
    // by EPIC does the same for switching from one banner to the other.
    const std::pair<Rarity, const char*> cases[] = {
        {Rarity::COMMON, ""}, {Rarity::RARE, "rare"}, {Rarity::EPIC, "epic"}, {Rarity::COMMON, ""}};
    HudWorld w;
    for (const auto& [rarity, banner] : cases) {
        // Opening the menu hides the HUD first. The events below therefore arrive while it is
        // hidden, and OpenPanel further down has to show their result.
        w.ui->OpenPanel<MainPanel>(true, false);
        w.Datas().level(2);
        GameManager::OnLevelUpdate(rarity); // heard while hidden
        EXPECT_EQ(w.gamePanel->m_levelText->text, "Level 3");
        // These two events spoil the state on purpose for the checks: the top bar goes to alpha 0
        // and the gauge to 0.5. Without them, the values 1 and 0 expected after showing the HUD
        // could simply be left over.
        GameManager::OnActivityChange(Activity::None, Activity::None);
        GameManager::OnProgressUpdate(0.5f);
        w.ui->OpenPanel<GamePanel>(true, false);
        EXPECT_EQ(w.gamePanel->skinRarity(), rarity);
        // An empty banner name matches neither comparison, so for COMMON both animations must be
        // off.
        EXPECT_EQ(w.gamePanel->m_rareClientAnimation->ActiveSelf(), std::string(banner) == "rare");
        EXPECT_EQ(w.gamePanel->m_epicClientAnimation->ActiveSelf(), std::string(banner) == "epic");
        EXPECT_FLOAT_EQ(w.gamePanel->m_topUI->alpha, 1);
        EXPECT_FLOAT_EQ(w.gamePanel->m_progressionGauge->fillAmount, 0);
        // A fresh showing starts from three stars without any star event having been raised.
        EXPECT_EQ(w.gamePanel->activeStars(), 3);
    }
}

TEST(GamePanelTest, TheCoinCountIsTakenWhenTheHudIsShown) {
    ScreensOptions options;
    options.coins = 4321;
    HudWorld w(options);
    EXPECT_EQ(w.gamePanel->moneyText->text, "4321");
    // 4321 + 10000 = 14321, which the label would give as 14.32K. It keeps the old figure until
    // the HUD is shown again.
    Tandor::ApplicationManager::AddCoins(10000);
    EXPECT_EQ(w.gamePanel->moneyText->text, "4321") << "not followed during the level";
    // The detour over the menu is needed, as the coin label is filled when the HUD is shown.
    w.ui->OpenPanel<MainPanel>(true, false);
    w.ui->OpenPanel<GamePanel>(true, false);
    EXPECT_EQ(w.gamePanel->moneyText->text, "14.32K");
}

TEST(GamePanelTest, BackOnTheHudDoesNothing) {
    ScreensWorld w;
    // Start is clicked here instead of using HudWorld, because it leaves the menu in the panel
    // history. Back thus has somewhere to go, and staying on the HUD is a real refusal.
    w.Click(*w.mainPanel->m_startButton);
    engine::Input::Of(*w.world).PressBack();
    // Two frames only: a longer wait would reach the announced end of this work-free level, whose
    // popup would break the last check.
    w.Step(2);
    EXPECT_EQ(w.ui->currentPanel(), w.gamePanel);
    EXPECT_TRUE(w.IsShown(*w.gamePanel));
    EXPECT_EQ(w.ui->activePopup(), nullptr);
}

// ---- the end of a level --------------------------------------------------------------------------

TEST(GamePanelTest, AWinAddsOneChestStepBeforeTheWinPopupOpensAndPaysItsStars) {
    ScreensOptions options;
    options.coins = 10;
    HudWorld w(options);
    std::vector<int> stepsAtOpening;
    // The handler captures the vector and the world by reference while the event belongs to no
    // object of this test. Declared after both, it is destroyed before them, and that order must
    // be kept.
    testing_support::ScopedHandler<Tandor::UI::AUIPopup&> opened(
        Tandor::UI::AUIPopup::onPopupOpened,
        [&](Tandor::UI::AUIPopup&) { stepsAtOpening.push_back(w.Datas().chestRoomProgressionStep()); });
    // Cleared first, so that the flag found set below comes from the win and not from building the
    // world.
    w.Datas().dirty(false);

    // The first argument alone decides the outcome in these tests: true leads to the win popup,
    // false to the lose popup.
    GameManager::OnLevelEnd(true, 1);
    // Comparing the whole vector checks two things at once: exactly one popup opened, and the step
    // was already counted at that moment.
    EXPECT_EQ(stepsAtOpening, std::vector<int>{1});
    EXPECT_EQ(w.Datas().chestRoomProgressionStep(), 1);
    EXPECT_TRUE(w.Datas().dirty());
    EXPECT_EQ(w.ui->activePopup(), w.winPopup);
    // 10 coins at the start and 3 x 50 from the popup make 160.
    EXPECT_EQ(w.Datas().coins(), 160u) << "three stars of 50";
    EXPECT_FLOAT_EQ(w.gamePanel->m_topUI->alpha, 0);
}

TEST(GamePanelTest, ALossHidesTheTopBarAndOpensTheLosePopupWithoutAChestStep) {
    HudWorld w;
    GameManager::OnLevelEnd(false, 1);
    EXPECT_FLOAT_EQ(w.gamePanel->m_topUI->alpha, 0);
    EXPECT_EQ(w.Datas().chestRoomProgressionStep(), 0);
    EXPECT_EQ(w.ui->activePopup(), w.losePopup);
}

TEST(GamePanelTest, AWonLevelEndsOnTheMainMenuAsRootWithTheNextLevelLoaded) {
    ScreensWorld w;
    w.Click(*w.mainPanel->m_startButton);
    w.StepSeconds(1.5f); // won at once, announced 1.2 s later
    ASSERT_EQ(w.ui->activePopup(), w.winPopup);
    EXPECT_EQ(w.Datas().coins(), 775u + 150u) << "the level's reward, then the popup's stars";
    // The next level is already saved while the popup is still open, so leaving the game here
    // wouldn't cost the player the win.
    EXPECT_EQ(w.Datas().level(), 1);
    EXPECT_EQ(w.game->gameState(), GameManager::GameState::End);

    w.Click(*w.winPopup->m_closeButton);
    EXPECT_FALSE(w.IsShown(*w.winPopup));
    EXPECT_EQ(w.ui->currentPanel(), w.mainPanel);
    // Current panel, root panel and an empty history belong together: if the HUD stayed in the
    // history, going back from the menu could lead into a finished level.
    EXPECT_EQ(w.ui->rootPanel(), w.mainPanel);
    EXPECT_EQ(w.ui->previousPanels().Count(), 0);
    EXPECT_FALSE(w.IsShown(*w.gamePanel));
    EXPECT_EQ(w.game->gameState(), GameManager::GameState::Menu) << "the level was reloaded";
    EXPECT_EQ(w.mainPanel->levelText->text, "Level 2");

    // The popup forgot the way back once used: opening and closing it again shows no menu again.
    w.Datas().level(3);
    // Level index 3 would read "Level 4" if the menu were shown anew, since showing it refreshes
    // the label. The old "Level 2" is the proof that closing didn't open it.
    w.ui->OpenPopup(*w.winPopup);
    w.ui->ClosePopup(typeid(*w.winPopup));
    EXPECT_EQ(w.mainPanel->levelText->text, "Level 2");
}

// With the result screens on, a won level runs the chain of result popups: the stars popup shows
// what the level paid, flies it into its counter, and the key popup leads back to the menu.
TEST(GamePanelTest, WithResultScreensAWinGoesThroughTheStarsAndKeyPopupsToTheMenu) {
    ScreensWorld w;
    // Has to be set before the click, as the first picture is taken when the HUD opens.
    Tandor::ApplicationManager::config().game.resultScreens = true;
    w.Click(*w.mainPanel->m_startButton);
    w.Step();
    EXPECT_NE(w.gamePanel->ssBefore(), nullptr) << "pictured as the HUD opens";
    // 1.2 s and 0.2 s make 1.4 s, so 1.5 s leaves a small margin for whole frames.
    w.StepSeconds(1.5f); // won at once, announced 1.2 s later, pictured 0.2 s after that
    ASSERT_EQ(w.ui->activePopup(), w.collectPopup);
    EXPECT_FALSE(w.IsShown(*w.winPopup));
    EXPECT_NE(w.gamePanel->ssAfter(), nullptr);
    // The popup must show the very textures the HUD captured; these are compared by identity, not
    // by their pixels.
    EXPECT_EQ(w.collectPopup->m_afterScreenShot->texture, w.gamePanel->ssAfter());
    EXPECT_EQ(w.collectPopup->m_beforeScreenShot->texture, w.gamePanel->ssBefore());
    constexpr std::uint64_t kPaid = 775; // three stars by the level, nothing by the popup
    EXPECT_EQ(w.Datas().coins(), kPaid);

    // The constants come from the popup, so the wait follows a change of its timing; 0.1 s is the
    // margin.
    w.StepSeconds(ACollectPopup::kCountStartDelay + ACollectPopup::kCountSeconds + 0.1f);
    EXPECT_EQ(w.collectPopup->activeStars(), 3);
    EXPECT_EQ(w.collectPopup->m_goldRewardText->text, std::to_string(kPaid));
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 1) << "the key step, saved within a second";
    w.collectPopup->Continue();
    w.StepSeconds(ACollectPopup::kCoinsFlyTime + ACollectPopup::kHideSeconds + 0.1f);
    // The flying coins are display only. The balance was 775 before they started, and the counter
    // catches up with it.
    EXPECT_EQ(w.collectPopup->m_moneyDisplay->actualValue(), kPaid) << "the counter ends on the balance";
    ASSERT_EQ(w.ui->activePopup(), w.winKeyPopup);

    w.winKeyPopup->Continue();
    w.Step();
    EXPECT_FALSE(w.IsShown(*w.winKeyPopup));
    EXPECT_EQ(w.ui->currentPanel(), w.mainPanel);
    EXPECT_EQ(w.ui->rootPanel(), w.mainPanel);
    EXPECT_EQ(w.mainPanel->levelText->text, "Level 2");
    // Checked after both popups are gone: neither may add to the 775 the level paid. The saved
    // chest-room step likewise stays at 1, not one per popup.
    EXPECT_EQ(w.Datas().coins(), kPaid) << "no coin paid twice";
    EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, 1);
}

// ---- captures ------------------------------------------------------------------------------------

// A screen whose pixel (x, y) encodes its coordinates, with no alpha.
class FakeScreen : public engine::RenderService {
public:
    // The whole picture is painted once here and stays fixed, so a capture can be compared at any
    // later frame.
    FakeScreen(int width, int height) : m_screen(width, height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                m_screen.SetPixel(x, y, Encode(x, y));
    }
    // Red and green hold the low bytes of x and y, and blue packs the two high parts. Pixel (739,
    // 1059) gives 227, 35 and 2 x 16 + 4 = 36. The result is unique while both coordinates stay
    // below 4096; beyond that the high parts overlap or overflow the byte.
    static engine::Color32 Encode(int x, int y) {
        return {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256),
                static_cast<std::uint8_t>(x / 256 * 16 + y / 256), 0};
    }
    // Draws nothing, so that rendering can't disturb the painted coordinates.
    void RenderCamera(engine::Camera&) override {}
    // The pointer leads to this object's own texture and is valid only as long as the service
    // lives.
    const engine::Texture2D* ReadScreenPixels() override { return &m_screen; }

private:
    engine::Texture2D m_screen;
};

struct CaptureCase {
    int screenWidth, screenHeight;
    int width, height; // the frame of 400 x 300 canvas units, in pixels
    int x, y;          // the capture's bottom-left corner on the screen
};

TEST(GamePanelTest, ACaptureCopiesTheFrameSizedRectangleCentredFiftyUnitsBelowTheMiddle) {
    // On the 1080 x 1920 screen, x = (1080 - 400) / 2 = 340 and y = 960 - 50 - 150 = 760. At half
    // scale everything halves, the 50 units too: x = (540 - 200) / 2 = 170 and y = 480 - 25 - 75 =
    // 380.
    const CaptureCase cases[] = {
        {1080, 1920, 400, 300, 340, 760}, // scale 1
        {540, 960, 200, 150, 170, 380},   // scale 0.5
    };
    for (const CaptureCase& c : cases) {
        // Each case gets a new world, as a capture from the case before would break the check that
        // none exists yet.
        HudWorld w;
        // Must agree with the size given to FakeScreen below, or the computed rectangle wouldn't
        // fit the pixels it is read from.
        engine::Input::Of(*w.world).SetScreen(c.screenWidth, c.screenHeight, 0);
        w.world->AddSubsystem(std::make_unique<FakeScreen>(c.screenWidth, c.screenHeight));
        w.gamePanel->StartCoroutine(w.gamePanel->TakeScreenShot(1, false));
        EXPECT_EQ(w.gamePanel->ssBefore(), nullptr) << "taken once the frame is drawn";
        w.Step();
        const auto before = w.gamePanel->ssBefore();
        ASSERT_NE(before, nullptr);
        ASSERT_EQ(before->Width(), c.width);
        ASSERT_EQ(before->Height(), c.height);
        // Opposite corners and one point near the bottom edge: a shifted, mirrored or wrongly
        // scaled copy fails on at least one of them.
        for (const auto& [px, py] : {std::pair{0, 0}, {c.width - 1, c.height - 1}, {c.width / 2, 3}}) {
            // For the first case the far corner is (399, 299), which must hold the colour of
            // screen pixel (340 + 399, 760 + 299) = (739, 1059).
            engine::Color32 expected = FakeScreen::Encode(c.x + px, c.y + py);
            // The fake screen has alpha 0 throughout, so the capture has to set full opacity
            // itself.
            expected.a = 255;
            EXPECT_EQ(before->GetPixel(px, py), expected) << c.screenWidth << " wide, at " << px << "," << py;
        }
        EXPECT_EQ(w.gamePanel->ssAfter(), nullptr) << "a before capture leaves the after one alone";
    }
}

TEST(GamePanelTest, TheAfterCaptureWaitsAFifthOfASecondAndKeepsTheBeforeOne) {
    HudWorld w;
    w.gamePanel->StartCoroutine(w.gamePanel->TakeScreenShot(1, false));
    w.Step();
    const auto before = w.gamePanel->ssBefore();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->GetPixel(0, 0), engine::Color32(0, 0, 0, 255)) << "headless: the blank capture";

    w.gamePanel->StartCoroutine(w.gamePanel->TakeScreenShot(1, true));
    // 0.15 s and then 0.25 s in total enclose the delay of 0.2 s, with room for whole frames on
    // either side.
    w.StepSeconds(0.15f);
    EXPECT_EQ(w.gamePanel->ssAfter(), nullptr);
    w.StepSeconds(0.1f);
    EXPECT_NE(w.gamePanel->ssAfter(), nullptr);
    // Same texture as before, not just an equal one: the second capture must not retake or replace
    // the first.
    EXPECT_EQ(w.gamePanel->ssBefore(), before);
}

} // namespace
