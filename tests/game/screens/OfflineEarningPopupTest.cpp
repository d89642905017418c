// The offline-earning popup: the offer's label, collecting once with the coin burst and haptics,
// the back key, the x2 offer for a rewarded video, and the notification question that follows.
#include "ScreensWorld.h"

#include "engine/input/Input.h"
#include "engine/services/AdProvider.h"
#include "game/app/PlayerPrefKey.h"
#include "game/app/ads/AdsManagement.h"
#include "support/engine/ScriptedAds.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using screens_test::ScreensOptions;
using screens_test::ScreensWorld;

// In seconds, 3 * 86400 = 259200; ScreensWorld subtracts it from its start clock to get the saved
// quit time.
constexpr std::int64_t kThreeDays = 3 * 86400;

using testing_support::ScriptedAds;

// The menu has just offered 48 coins for three days away; with `videos` a video is always available.
class OfferWorld : public ScreensWorld {
public:
    // The base constructor has already run the first frames, so the offer is open when this body
    // starts. Setting notificationOffer this late still counts, because the flag matters only at
    // the collect.
    explicit OfferWorld(bool videos = false, std::uint64_t coins = 100) : ScreensWorld(Options(coins)) {
        Tandor::ApplicationManager::config().game.notificationOffer = true;
        if (videos) {
            auto provider = std::make_unique<ScriptedAds>();
            provider->available = true;
            // Taken before the move below, which leaves provider null. The platform owns the
            // object from then on, so ads is a plain view of it.
            ads = provider.get();
            platform->SetAds(std::move(provider));
            Step(); // the root hears the availability
        }
    }
    // Static because it runs to build the base class argument, before any member of this class
    // exists.
    static ScreensOptions Options(std::uint64_t coins) {
        ScreensOptions options;
        options.absence = kThreeDays;
        options.coins = coins;
        return options;
    }
    Tandor::UI::PushButton& Collect() const { return *offlinePopup->m_collectCoinsButton; }
    Tandor::UI::PushButton& Twice() const { return *offlinePopup->m_collectCoinsRewardButton; }
    // Not the opposite of ButtonsUnusable: without a video Collect is usable and Twice is not, so
    // both checks return false.
    bool ButtonsUsable() const { return Collect().isInteractable() && Twice().isInteractable(); }
    bool ButtonsUnusable() const { return !Collect().isInteractable() && !Twice().isInteractable(); }
    // The gain over the default start of 100 coins. The subtraction is unsigned, so a world
    // started with fewer coins would wrap to a huge number; the saturation test starts from 0 and
    // reads coins() itself.
    std::uint64_t Paid() const { return Datas().coins() - 100; }
    void Back() {
        engine::Input::Of(*world).PressBack();
        Step(2);
    }

    // Null unless the world was built with videos.
    ScriptedAds* ads = nullptr;
};

TEST(OfflineEarningPopupTest, TheOfferShowsInShortNotationWithBothButtonsUsable) {
    const std::pair<std::uint64_t, const char*> cases[] = {{48, "$ 48"}, {999, "$ 999"}, {12345, "$ 12.3K"}};
    OfferWorld w(true);
    ASSERT_EQ(w.ui->activePopup(), w.offlinePopup);
    for (const auto& [value, text] : cases) {
        // Switched off before each value, so that usable buttons afterwards prove that SetValue
        // turned them on again, and not that they were left on.
        w.offlinePopup->DisableCollectButtons();
        w.offlinePopup->SetValue(value);
        EXPECT_EQ(w.offlinePopup->m_coinGainText->text, text);
        EXPECT_TRUE(w.ButtonsUsable()) << value;
    }
}

TEST(OfflineEarningPopupTest, CollectingPaysOnceWithTheBurstAndAsksAboutNotifications) {
    for (const bool vibration : {true, false}) {
        OfferWorld w;
        // Changed after the offer has opened, so the haptic has to follow the setting as it is at
        // the moment of the collect.
        w.Datas().isVibrationActive(vibration);
        w.Click(w.Collect());
        EXPECT_EQ(w.Paid(), 48u);
        EXPECT_FALSE(w.IsShown(*w.offlinePopup));
        EXPECT_EQ(w.ui->activePopup(), w.notificationPopup);
        EXPECT_TRUE(w.ButtonsUnusable());
        EXPECT_TRUE(w.coinBurst->IsPlaying());
        EXPECT_EQ(w.coinBurst->definition.bursts.size(), 1u) << "the plain burst";
        EXPECT_EQ(w.MediumHaptics(), vibration ? 1 : 0);

        // Calls the handler directly, since the hidden popup can't be clicked. The disabled
        // buttons don't protect this path; the popup itself has to refuse the second payment.
        w.offlinePopup->OnCollectCoins(); // a second tap
        EXPECT_EQ(w.Paid(), 48u);
        EXPECT_EQ(w.MediumHaptics(), vibration ? 1 : 0);
    }
}

// Only Collect is checked for being usable, because the x2 button is rightly off in the round
// without videos.
TEST(OfflineEarningPopupTest, TheBackKeyLeavesTheOfferOpen) {
    for (const bool videos : {false, true}) {
        OfferWorld w(videos);
        w.Back();
        EXPECT_EQ(w.ui->activePopup(), w.offlinePopup);
        EXPECT_TRUE(w.IsShown(*w.offlinePopup));
        EXPECT_TRUE(w.Collect().isInteractable());
        EXPECT_EQ(w.Paid(), 0u);
    }
}

TEST(OfflineEarningPopupTest, TheDoublingOfferShowsOnlyWhileAVideoIsAvailable) {
    for (const bool videos : {false, true}) {
        SCOPED_TRACE(videos ? "videos" : "no video");
        OfferWorld w(videos);
        EXPECT_EQ(w.IsShown(w.Twice()), videos);
        EXPECT_EQ(w.Twice().isInteractable(), videos);
        EXPECT_TRUE(w.Collect().isInteractable());
    }
}

struct VideoCase {
    const char* name;
    std::vector<engine::AdEvent> answers;
    // Gain over the starting coins: a reward pays 2 * 48 = 96, and a second reward must not make
    // it 192.
    std::uint64_t paid;
    bool closed;        // the popup
    bool buttonsUsable; // again, after the request made them wait
};

// Each answer to the x2 request; then a plain collect and late answers must not pay again.
TEST(OfflineEarningPopupTest, TheDoublingVideoPaysTwiceOnceOnARewardAndOtherwiseGivesTheButtonsBack) {
    using engine::AdEvent;
    const VideoCase cases[] = {
        {"rewarded then closed", {AdEvent::Opened, AdEvent::Rewarded, AdEvent::Closed}, 96, true, false},
        {"rewarded twice", {AdEvent::Rewarded, AdEvent::Rewarded}, 96, true, false},
        {"failed", {AdEvent::Opened, AdEvent::Failed}, 0, false, true},
        {"closed unrewarded", {AdEvent::Opened, AdEvent::Closed}, 0, false, true},
        {"still playing", {AdEvent::Opened}, 0, false, false},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        OfferWorld w(true);
        // Opened by hand, so that the test can see which answers take the overlay away.
        w.ui->OpenProcessingPopup("Loading");
        w.Click(w.Twice());
        ASSERT_EQ(w.ads->requests, 1);
        EXPECT_EQ(w.ads->location, "collect_X2");
        EXPECT_TRUE(w.ButtonsUnusable()) << "waiting for the video";
        for (const AdEvent answer : c.answers)
            w.ads->Answer(answer);
        EXPECT_EQ(w.Paid(), c.paid);
        EXPECT_EQ(w.IsShown(*w.offlinePopup), !c.closed);
        EXPECT_EQ(w.ButtonsUsable(), c.buttonsUsable);
        // Only "still playing" has a single answer, and Opened alone leaves the overlay up. A new
        // case with one final answer, such as a lone Failed, would need another condition here.
        EXPECT_EQ(w.ui->m_processingPopup->GetObject().ActiveSelf(), c.answers.size() == 1)
            << "an answer closes the overlay";
        EXPECT_EQ(w.sceneManager->rewardedShown(), c.paid > 0);
        if (c.paid > 0) {
            EXPECT_EQ(w.coinBurst->definition.bursts.size(), 2u) << "the rewarded burst";
        }

        w.offlinePopup->OnCollectCoins(); // the plain collect: once, and only when nothing was paid
        // A paid video leaves the gain at 96; in the other cases the plain collect adds 48. That
        // includes "still playing", where the direct call gets past the disabled buttons and the
        // reward that comes later must add nothing.
        const std::uint64_t collected = c.paid > 0 ? c.paid : 48;
        EXPECT_EQ(w.Paid(), collected);
        w.ads->Answer(AdEvent::Rewarded); // after the popup closed
        w.Step();
        EXPECT_EQ(w.Paid(), collected);
    }
}

TEST(OfflineEarningPopupTest, TheDoubledOfferSaturatesAtTheLargestBalance) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    OfferWorld w(true, 0);
    // kMax / 2 + 7 is 2^63 + 6, so doubling gives 2^64 + 12, which would wrap round to 12 coins
    // without saturation. The balance starts at 0, so the doubling alone overflows, not the
    // addition to the balance.
    w.offlinePopup->SetValue(kMax / 2 + 7);
    w.Click(w.Twice());
    w.ads->Answer(engine::AdEvent::Rewarded);
    EXPECT_EQ(w.Datas().coins(), kMax);
}

TEST(OfflineEarningPopupTest, AVideoThatAnswersAfterTheOfferClosedPaysNothing) {
    OfferWorld w(true);
    w.Click(w.Twice());
    // The request is still open at this point, so the reward below reaches an offer that is no
    // longer on screen.
    w.ui->CloseActivePopup(true); // the offer goes away while the video plays
    w.Step();
    w.ads->Answer(engine::AdEvent::Rewarded);
    w.ads->Answer(engine::AdEvent::Closed);
    EXPECT_EQ(w.Paid(), 0u);
    EXPECT_FALSE(w.sceneManager->rewardedShown());
}

// After a collect the question opens; each answer leaves the menu with no popup open, and only YES
// is saved at once and ends the question for good.
TEST(OfflineEarningPopupTest, WithoutTheNotificationOfferNoQuestionFollows) {
    OfferWorld w;
    // Undoes what the OfferWorld constructor switched on; it has to happen before the collect,
    // which decides whether the question follows.
    Tandor::ApplicationManager::config().game.notificationOffer = false;
    w.Click(w.Collect());
    EXPECT_EQ(w.Paid(), 48u);
    EXPECT_EQ(w.ui->activePopup(), nullptr);
    EXPECT_FALSE(w.IsShown(*w.notificationPopup));
}

TEST(OfflineEarningPopupTest, TheNotificationQuestionIsAskedUntilThePlayerSaysYes) {
    enum class Answer { Yes, No, Back };
    struct Case {
        const char* name;
        Answer answer;
        bool accepted;
    };
    const Case cases[] = {
        {"yes", Answer::Yes, true}, {"no", Answer::No, false}, {"back", Answer::Back, false}};
    for (const auto& [name, answer, accepted] : cases) {
        SCOPED_TRACE(name);
        OfferWorld w;
        w.Click(w.Collect());
        ASSERT_EQ(w.ui->activePopup(), w.notificationPopup);
        // Counts calls instead of noting a single one, so an event raised twice by one click on
        // YES would fail too.
        int confirmed = 0;
        w.notificationPopup->onConfirm.Add([&confirmed] { ++confirmed; });
        if (answer == Answer::Yes) w.Click(*w.notificationPopup->m_acceptButton);
        if (answer == Answer::No) w.Click(*w.notificationPopup->m_declineButton);
        if (answer == Answer::Back) w.Back();
        EXPECT_EQ(confirmed, accepted ? 1 : 0);
        EXPECT_EQ(w.ui->activePopup(), nullptr);
        EXPECT_FALSE(w.IsShown(*w.notificationPopup));
        EXPECT_EQ(w.ui->currentPanel(), w.mainPanel);
        EXPECT_EQ(w.Datas().enableOENotifications(), accepted);
        w.Datas().Flush(); // the settings follow the record once it is written, off the frame
        // A missing key reads as 0, so after no or back it doesn't matter whether a 0 was written
        // or nothing at all.
        EXPECT_EQ(w.platform->Preferences().GetInt(Tandor::PlayerPrefKey::EnableOENotifications, 0),
                  accepted ? 1 : 0)
            << "saved at once";

        // The next offer, collected: the question comes back only without a yes.
        w.ui->OpenPopup(*w.offlinePopup);
        // The first collect left both buttons disabled; SetValue makes them usable again, which
        // the click below depends on.
        w.offlinePopup->SetValue(5);
        w.Click(w.Collect());
        EXPECT_EQ(w.ui->activePopup(), accepted ? nullptr : w.notificationPopup);
    }
}

} // namespace
