// The stars result popup: the counted reward and the crosses, the continue and the back key, the
// x5 video that pays only the extra four times once, and the coins that fly into the counter so
// that it ends on the balance.
#include "ScreensWorld.h"

#include "engine/input/Input.h"
#include "engine/services/FakeAdProvider.h"
#include "game/app/ads/AdsManagement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using AdsManagement::RewardedVideoEvent;
using screens_test::ScreensOptions;
using screens_test::ScreensWorld;
using Tandor::Scene::MainScene::UI::ACollectPopup;

constexpr std::uint64_t kBalance = 1000; // the wallet after the level paid its reward
// The count waits for its start delay, then runs for its own length; the extra 0.1 s takes the
// clock past the end, so frame rounding cannot leave the last number unshown.
constexpr float kCountEnd = ACollectPopup::kCountStartDelay + ACollectPopup::kCountSeconds + 0.1f;
// Covers the coins' flight and the hiding after it, plus 0.1 s of slack, so a test that waits this
// long after leaving finds the popup gone and the counter at rest.
constexpr float kExitSeconds = ACollectPopup::kCoinsFlyTime + ACollectPopup::kHideSeconds + 0.1f;
constexpr float kAdSeconds = static_cast<float>(engine::FakeAdProvider::kDuration) + 0.5f;

// The stars popup open over the main menu with `kBalance` coins; with `fakeAds` the pretend
// provider grants every video after its duration.
class CollectShown : public ScreensWorld {
public:
    // Options() runs while the base is still being constructed, so it has to stay static and touch
    // no member of this class.
    explicit CollectShown(bool fakeAds = false) : ScreensWorld(Options()) {
        // The provider goes in before the popup opens. Without it the tests raise the video's
        // events by hand through OnRewardedFinished.
        if (fakeAds) engine::FakeAdProvider::Install(*world);
        Show();
    }
    static ScreensOptions Options() {
        ScreensOptions options;
        options.coins = kBalance;
        return options;
    }
    // Also called a second time by a test that reuses the popup. The frame after opening lets the
    // popup take effect before the test touches it.
    void Show() {
        ui->OpenPopup(*collectPopup);
        Step();
    }
    // The amount of `stars` stars at multiplier 1, from the configuration.
    std::int32_t Reward(int stars) const {
        // The stars scale only the per-star part, so zero stars still earn five times the base
        // amount. The sum is worked out here from the configuration, apart from the popup's own
        // result, so the two can be compared.
        const auto& shop = Tandor::ApplicationManager::config().shop;
        return static_cast<std::int32_t>((shop.baseCoinsWin + shop.coinsWinPerStar * stars) * 5);
    }
    std::string Shown() const { return collectPopup->m_goldRewardText->text; }
    std::uint64_t Counter() const { return collectPopup->m_moneyDisplay->actualValue(); }
    // The template coin is itself a child of the system, hence the minus one. The result is
    // unsigned, so removing the template from the children would wrap an empty system to a huge
    // count.
    std::size_t Flying() const {
        return collectPopup->m_coinsImagesSystem->GetObject().ChildCount() - 1;
    } // not the template
    Tandor::UI::PushButton& Continue() const { return *collectPopup->m_continueButton; }
    Tandor::UI::PushButton& X5() const { return *collectPopup->m_collectRewardedButton; }
    // An unchecked downcast, valid only when the world was built with `fakeAds`.
    engine::FakeAdProvider& Ads() const { return static_cast<engine::FakeAdProvider&>(platform->GetAds()); }

    // Gone, and the key popup open next, as the stars result leads to it.
    void ExpectLeftToTheKeyPopup() const {
        EXPECT_FALSE(IsShown(*collectPopup));
        EXPECT_EQ(ui->activePopup(), winKeyPopup);
    }
};

// Each star count gets its own world, so no count, cross or balance carries over from the case
// before.
TEST(CollectPopupTest, TheRewardCountsUpAndEveryLostStarIsCrossed) {
    for (int stars : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        CollectShown w;
        w.collectPopup->SetStar(stars, 1);
        // Stops in the middle of the count, where the text must lie strictly between zero and the
        // full reward; a text that jumps straight to the total fails here.
        w.StepSeconds(ACollectPopup::kCountStartDelay + ACollectPopup::kCountSeconds / 2);
        const int halfway = std::stoi(w.Shown());
        EXPECT_GT(halfway, 0);
        EXPECT_LT(halfway, w.Reward(stars));
        w.StepSeconds(kCountEnd);
        EXPECT_EQ(w.Shown(), std::to_string(w.Reward(stars)));
        EXPECT_EQ(w.collectPopup->coins(), w.Reward(stars));
        EXPECT_EQ(w.collectPopup->activeStars(), stars);
        // Crosses go by index from the left-over end: with 1 star, cross 0 stays hidden and
        // crosses 1 and 2 show.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.collectPopup->m_starsCross[static_cast<std::size_t>(i)]->GetObject().ActiveSelf(),
                      i >= stars)
                << "cross " << i;
    }
}

TEST(CollectPopupTest, FewerStarsThanCrossesDoNotCrash) {
    CollectShown w;
    // Leaves the star list one shorter before SetStar walks it. The third cross has no star to
    // match, yet its state must still be decided, and with three stars earned it stays hidden.
    w.collectPopup->m_stars.pop_back();
    w.collectPopup->SetStar(3, 1);
    w.StepSeconds(kCountEnd);
    EXPECT_FALSE(w.collectPopup->m_starsCross[2]->GetObject().ActiveSelf());
}

TEST(CollectPopupTest, TheContinueIsUsableAtOnceAndItsLabelFadesInAfterTheCount) {
    CollectShown w;
    EXPECT_TRUE(w.Continue().isInteractable()) << "clickable from the start";
    EXPECT_FLOAT_EQ(w.collectPopup->m_noThanksText->color.a, 0);
    // Until this call no count is running, so the checks above see the popup as it opens, with the
    // button live and its label fully transparent.
    w.collectPopup->SetStar(2, 1);
    w.StepSeconds(kCountEnd);
    EXPECT_FALSE(w.Continue().isInteractable()) << "held back once the count has ended";
    w.StepSeconds(ACollectPopup::kNoThanksDelay + ACollectPopup::kNoThanksFade);
    EXPECT_TRUE(w.Continue().isInteractable());
    EXPECT_FLOAT_EQ(w.collectPopup->m_noThanksText->color.a, 0.5f);
}

TEST(CollectPopupTest, TheContinueFliesTheRewardIntoTheCounterWhichEndsOnTheBalance) {
    CollectShown w;
    w.collectPopup->SetStar(1, 1);
    w.StepSeconds(kCountEnd + ACollectPopup::kNoThanksDelay + ACollectPopup::kNoThanksFade);
    w.Click(w.Continue());
    // The wallet already holds the reward, so the counter first steps back by it and the coins
    // then bring it up again. With a reward of 100 it would go from 900 to 1000.
    EXPECT_EQ(w.Counter(), kBalance - static_cast<std::uint64_t>(w.Reward(1)));
    // Long enough for the first coins to be out and short enough that they have not all landed.
    w.StepSeconds(0.3f);
    EXPECT_GT(w.Flying(), 0u);
    w.StepSeconds(kExitSeconds);
    EXPECT_EQ(w.Counter(), kBalance);
    EXPECT_EQ(w.Datas().coins(), kBalance) << "the level has already paid";
    w.ExpectLeftToTheKeyPopup();
}

TEST(CollectPopupTest, AZeroRewardShowsZeroAndFliesNoCoins) {
    CollectShown w;
    // A multiplier of 0 cancels the base amount too, which zero stars alone would not do.
    w.collectPopup->SetStar(3, 0);
    w.StepSeconds(kCountEnd);
    EXPECT_EQ(w.Shown(), "0");
    w.collectPopup->Continue();
    w.StepSeconds(0.3f);
    EXPECT_EQ(w.Flying(), 0u);
    w.StepSeconds(kExitSeconds);
    EXPECT_EQ(w.Counter(), kBalance);
    w.ExpectLeftToTheKeyPopup();
}

TEST(CollectPopupTest, AHugeRewardFliesAFewPicturesAndTheCounterStillEndsOnTheBalance) {
    CollectShown w;
    // Larger than 32 bits can hold and larger than the capped reward, so taking the reward off the
    // counter leaves 5000000000 - 2147483647 = 2852516353 and does not pass below zero.
    constexpr std::uint64_t kRichBalance = 5'000'000'000;
    w.Datas().coins(kRichBalance);
    w.collectPopup->SetStar(3, 1e7f); // beyond what a 32-bit reward holds
    w.StepSeconds(kCountEnd);
    // The product is held at the largest signed 32-bit value, 2^31 - 1, and does not wrap to a
    // negative amount.
    EXPECT_EQ(w.Shown(), "2147483647");
    w.collectPopup->Continue();
    std::size_t mostFlying = 0;
    // Looks at every frame, since coins come and go and a single look could miss the moment when
    // the most are in the air.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        w.Step();
        mostFlying = std::max(mostFlying, w.Flying());
    }
    EXPECT_GT(mostFlying, 0u);
    EXPECT_LE(mostFlying, static_cast<std::size_t>(ACollectPopup::kMaxFlyingCoins));
    EXPECT_EQ(w.Counter(), kRichBalance);
    w.ExpectLeftToTheKeyPopup();
}

TEST(CollectPopupTest, AContinueBeforeTheCountEndsPaysThisShowingsAmount) {
    CollectShown w;
    // The first showing ends with the three-star amount stored. The second earns less and is left
    // after 0.3 s, so an exit amount set only at the end of a count would still be the old one.
    w.collectPopup->SetStar(3, 1);
    w.StepSeconds(kCountEnd);
    w.collectPopup->Continue();
    w.StepSeconds(kExitSeconds);
    w.Show();
    w.collectPopup->SetStar(0, 1);
    w.StepSeconds(0.3f);
    w.Click(w.Continue());
    EXPECT_EQ(w.collectPopup->exitCoins(), w.Reward(0)) << "not the previous showing's";
    w.StepSeconds(kExitSeconds);
    EXPECT_EQ(w.Counter(), kBalance);
    w.ExpectLeftToTheKeyPopup();
}

TEST(CollectPopupTest, AGrantedVideoPaysFourTimesMoreAndTheCounterEndsOnFiveTimes) {
    CollectShown w(true);
    w.collectPopup->SetStar(2, 1);
    w.StepSeconds(kCountEnd);
    const std::int32_t reward = w.Reward(2);
    w.Click(w.X5());
    EXPECT_TRUE(w.Ads().Showing());
    w.StepSeconds(kAdSeconds);
    // The level has paid one share before the popup opens, so the grant adds four: a reward of 100
    // takes the wallet from 1000 to 1400, while 500 coins are shown flying.
    EXPECT_EQ(w.Datas().coins(), kBalance + 4 * static_cast<std::uint64_t>(reward));
    EXPECT_EQ(w.collectPopup->exitCoins(), 5 * reward);
    w.StepSeconds(kExitSeconds);
    EXPECT_EQ(w.Shown(), std::to_string(5 * reward));
    EXPECT_EQ(w.Counter(), w.Datas().coins()) << "every flying coin has arrived";
    w.ExpectLeftToTheKeyPopup();
}

TEST(CollectPopupTest, AVideoGrantedBeforeTheCountEndsPaysThisLevelsAmount) {
    CollectShown w;
    w.collectPopup->SetStar(1, 1);
    // Leaves the number on screen part of the way up, so the payment has to come from the level's
    // full reward and not from the text.
    w.StepSeconds(0.3f);
    w.collectPopup->CollectRewardedButtonClicked(); // no provider: the callback comes later
    w.collectPopup->OnRewardedFinished(RewardedVideoEvent::Rewarded);
    EXPECT_EQ(w.Datas().coins(), kBalance + 4 * static_cast<std::uint64_t>(w.Reward(1)));
    EXPECT_EQ(w.collectPopup->exitCoins(), 5 * w.Reward(1));
    w.StepSeconds(kExitSeconds);
    EXPECT_EQ(w.Counter(), w.Datas().coins());
}

TEST(CollectPopupTest, AFailedOrUnaskedVideoChangesNothing) {
    CollectShown w;
    w.collectPopup->SetStar(2, 1);
    w.StepSeconds(kCountEnd);
    // The event arrives before the button has been pressed, so there is no request for it to
    // answer and it must not pay.
    w.collectPopup->OnRewardedFinished(RewardedVideoEvent::Rewarded); // never asked for
    w.Click(w.X5());
    // The request is now open, and both ways of ending without a reward must leave the wallet
    // alone and the popup on screen for another choice.
    for (RewardedVideoEvent event : {RewardedVideoEvent::Failed, RewardedVideoEvent::Closed})
        w.collectPopup->OnRewardedFinished(event);
    w.StepSeconds(kExitSeconds);
    EXPECT_EQ(w.Datas().coins(), kBalance);
    EXPECT_TRUE(w.IsShown(*w.collectPopup));
    EXPECT_EQ(w.ui->activePopup(), w.collectPopup);
}

TEST(CollectPopupTest, TheBackKeyContinuesAndAVideoEndingAfterwardsPaysNothing) {
    CollectShown w(true);
    w.collectPopup->SetStar(2, 1);
    w.StepSeconds(kCountEnd);
    w.Click(w.X5());
    engine::Input::Of(*w.world).PressBack(); // the player leaves while the video plays
    w.Step();
    // The exit amount is fixed at one share when the player leaves, and the later grant must not
    // raise it.
    EXPECT_EQ(w.collectPopup->exitCoins(), w.Reward(2));
    // This wait serves twice: the video runs out and grants, and the popup's own exit finishes.
    // The check that the video is no longer showing proves that the grant had its chance.
    w.StepSeconds(kAdSeconds);
    EXPECT_FALSE(w.Ads().Showing());
    EXPECT_EQ(w.Datas().coins(), kBalance);
    EXPECT_EQ(w.Counter(), kBalance);
    w.ExpectLeftToTheKeyPopup();
}

} // namespace

namespace {

using Tandor::Scene::MainScene::UI::CollectPopup;

// The mood popup open over the main menu with `chestSteps` saved chest-room steps.
class MoodShown : public ScreensWorld {
public:
    explicit MoodShown(std::int32_t chestSteps = 0) : ScreensWorld(Options(chestSteps)) {
        ui->OpenPopup(*moodPopup);
        Step();
    }
    static ScreensOptions Options(std::int32_t chestSteps) {
        ScreensOptions options;
        options.chestSteps = chestSteps;
        return options;
    }
    // The gauge grows by stretching its picture along x, so the scale is the filled share, from 0
    // to 1.
    float Fill() const { return moodPopup->m_gaugeFill->GetObject().GetTransform().localScale.x; }
    std::string Shown() const { return moodPopup->m_goldRewardText->text; }
};

TEST(CollectPopupTest, TheMoodGaugeFillsToTheRatioAndTheRewardRoundsUp) {
    struct Case {
        float ratio;
        std::string reward; // of (3 x 50 + 5) x 5 = 775 at a full mood
    };
    // Half of 775 is 387.5, which has to come out as 388; cutting off the fraction would give 387.
    // Both text and stored amount are compared, so they cannot round differently.
    for (const Case& c : {Case{0, "0"}, Case{0.5f, "388"}, Case{1, "775"}}) {
        SCOPED_TRACE(c.ratio);
        MoodShown w;
        w.moodPopup->SetMood(c.ratio, 1);
        w.StepSeconds(kCountEnd);
        EXPECT_FLOAT_EQ(w.Fill(), c.ratio);
        EXPECT_EQ(w.Shown(), c.reward);
        EXPECT_EQ(std::to_string(w.moodPopup->coins()), c.reward);
    }
}

TEST(CollectPopupTest, CompleteChestKeysStartAgainSavedAtOnce) {
    const std::int32_t max = 4; // the configuration's default
    // One step short and exactly complete: 3 stays 3 and leads back to the main panel, while 4
    // becomes 0 and leads to the chest room.
    for (std::int32_t steps : {max - 1, max}) {
        SCOPED_TRACE(std::to_string(steps) + " steps");
        MoodShown w(steps);
        // Stops the case if the configured maximum changes, because the steps above would then no
        // longer lie on either side of the limit.
        ASSERT_EQ(Tandor::ApplicationManager::config().shop.maxChestRoomSteps, max);
        w.moodPopup->SetMood(1, 1);
        w.StepSeconds(kCountEnd);
        w.moodPopup->Continue();
        w.StepSeconds(kExitSeconds);
        const std::int32_t left = steps < max ? steps : 0;
        EXPECT_EQ(w.Datas().chestRoomProgressionStep(), left);
        EXPECT_EQ(w.SaveFile().chestRoomProgressionStep, left) << "written to the file, not only marked";
        EXPECT_FALSE(w.IsShown(*w.moodPopup));
        // The two panels have different types, and the conditional needs one common pointer type,
        // hence the casts to their base.
        EXPECT_EQ(w.ui->currentPanel(), steps < max ? static_cast<Tandor::UI::AUIPanel*>(w.mainPanel)
                                                    : static_cast<Tandor::UI::AUIPanel*>(w.chestRoom));
    }
}

} // namespace
