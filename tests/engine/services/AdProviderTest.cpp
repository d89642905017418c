// The ad providers: the absent one never shows anything; the pretend one plays one ad at a time
// over the screen for 3 s of real time and reports during frames.
#include "engine/services/AdProvider.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/services/AdTicker.h"
#include "engine/services/FakeAdProvider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AdEvent;
using engine::InterstitialAdEvent;
using Events = std::vector<AdEvent>;
using InterstitialEvents = std::vector<InterstitialAdEvent>;

constexpr long long kAdFrames = 180; // 3 s at the headless 1/60 s

TEST(AbsentAdProviderTest, NeverShowsAndNeverCallsBack) {
    testing_support::HeadlessWorld w;
    engine::AdTicker::Of(*w.world);
    engine::AdProvider& ads = w.platform->GetAds();
    Events events;
    InterstitialEvents interstitials;
    ads.interstitialEvents.Add([&](InterstitialAdEvent e) { interstitials.push_back(e); });
    EXPECT_FALSE(ads.ShowRewardedVideo([&](AdEvent e) { events.push_back(e); }, "revive"));
    ads.ShowInterstitial();
    // Runs ten frames past the length of a pretend ad, so a late callback would be caught as well.
    w.Step(kAdFrames + 10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(interstitials.empty());
}

// The order of the members matters: the world must exist before Install uses it, and both event
// lists are constructed before the constructor body registers a callback that writes to them.
class FakeAdProviderTest : public testing::Test {
protected:
    FakeAdProviderTest() {
        ads.interstitialEvents.Add([this](InterstitialAdEvent e) { interstitials.push_back(e); });
    }

    // The cast relies on the call just above having put a FakeAdProvider into the platform.
    // Static, because it runs while the fixture's members are still being initialised.
    static engine::FakeAdProvider& Install(engine::World& world) {
        engine::FakeAdProvider::Install(world);
        return static_cast<engine::FakeAdProvider&>(world.GetPlatform().GetAds());
    }

    bool Request(const char* location = "revive") {
        return ads.ShowRewardedVideo([this](AdEvent e) { events.push_back(e); }, location);
    }
    // The overlay lives in the persistent scene, which is why a scene load leaves it alone. Null
    // while no ad is on screen.
    engine::Object* Overlay() const { return w.world->PersistentScene().Find("PretendAd"); }
    // Gives a readable text when there is no overlay, so a comparison fails with a message instead
    // of a null access.
    std::string Countdown() const {
        engine::Object* label = w.world->PersistentScene().Find("PretendAd/Countdown");
        return label ? label->GetComponent<engine::Text>()->text : "(no overlay)";
    }

    testing_support::HeadlessWorld w;
    engine::FakeAdProvider& ads = Install(*w.world);
    Events events;
    InterstitialEvents interstitials;
};

TEST_F(FakeAdProviderTest, PlaysARewardedVideoOverTheScreenForThreeSeconds) {
    ASSERT_TRUE(Request());
    EXPECT_TRUE(events.empty()) << "nothing is reported from inside the request";
    EXPECT_EQ(Overlay(), nullptr);

    w.Step();
    EXPECT_EQ(events, Events{AdEvent::Opened});
    ASSERT_NE(Overlay(), nullptr);
    const auto* canvas = Overlay()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, engine::FakeAdProvider::kSortingOrder);
    EXPECT_EQ(Countdown(), "Pretend video 3\u2026");

    // With the opening frame this makes 91 frames, about 1.5 s, so the count has reached 2. The
    // numbers are added to the text rather than replacing each other.
    w.Step(kAdFrames / 2);
    EXPECT_EQ(Countdown(), "Pretend video 3\u20262\u2026");
    // 1 + 90 + 89 makes 180 frames including the one that opened the ad, and the ad must still be
    // up.
    w.Step(kAdFrames / 2 - 1);
    EXPECT_EQ(Countdown(), "Pretend video 3\u20262\u20261");
    EXPECT_EQ(events, Events{AdEvent::Opened}) << "not over before 3 s";

    w.Step(2);
    EXPECT_EQ(events, (Events{AdEvent::Opened, AdEvent::Rewarded, AdEvent::Closed}));
    EXPECT_EQ(Overlay(), nullptr) << "the overlay goes with the ad";
    EXPECT_FALSE(ads.Showing());
    // Another whole ad length passes to show that nothing is reported twice.
    w.Step(kAdFrames);
    EXPECT_EQ(events.size(), 3u) << "each event once";
}

TEST_F(FakeAdProviderTest, OneAdAtATime) {
    ASSERT_TRUE(Request());
    Events refused;
    EXPECT_FALSE(ads.ShowRewardedVideo([&](AdEvent e) { refused.push_back(e); }, "collect_X5"))
        << "refused while the first waits to open";
    w.Step();
    EXPECT_FALSE(ads.ShowRewardedVideo([&](AdEvent e) { refused.push_back(e); }, "collect_X5"));
    ads.ShowInterstitial();
    // A refused interstitial reports Failed at once, without a frame in between, while a refused
    // rewarded video is told only by the false return.
    EXPECT_EQ(interstitials, InterstitialEvents{InterstitialAdEvent::Failed});
    w.Step(kAdFrames + 1);
    EXPECT_TRUE(refused.empty()) << "a refused request is never called back";
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(Request()) << "free again once the first closed";
}

TEST_F(FakeAdProviderTest, TheNextAdMayBeAskedForFromTheClosedEvent) {
    int closed = 0;
    // The function refers to itself and to the counter by reference, so both must outlive the ads
    // that call it. Events other than Closed are ignored; the first Closed asks for the second ad,
    // and the next one ends the chain.
    std::function<void(AdEvent)> again = [&](AdEvent e) {
        if (e != AdEvent::Closed || ++closed > 1) return;
        EXPECT_TRUE(ads.ShowRewardedVideo(again, "3 more keys"));
    };
    ASSERT_TRUE(ads.ShowRewardedVideo(again, "open chest house"));
    // In 182 frames the first ad has run and closed, and the second, requested from inside its
    // Closed event, is already on screen.
    w.Step(kAdFrames + 2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ads.Showing());
    EXPECT_NE(Overlay(), nullptr) << "the second ad has its own overlay";
    w.Step(kAdFrames + 2);
    EXPECT_EQ(closed, 2);
}

TEST_F(FakeAdProviderTest, RunsOnRealTimeWhateverTheTimeScaleOrTheScene) {
    w.world->RegisterScene("Other", [](engine::Scene&) {});
    // Game time stands still, so an ad counted in scaled time would never end.
    w.world->GetTime().timeScale = 0;
    ASSERT_TRUE(Request());
    w.Step();
    ASSERT_TRUE(w.world->LoadScene("Other"));
    w.Step(10);
    EXPECT_NE(Overlay(), nullptr) << "a scene load does not cut the ad";
    // 1 + 10 + 180 makes 191 frames, past the end of an ad that lasts 3 s, with the scene load in
    // the middle.
    w.Step(kAdFrames);
    EXPECT_EQ(events, (Events{AdEvent::Opened, AdEvent::Rewarded, AdEvent::Closed}));
}

TEST_F(FakeAdProviderTest, AnInterstitialOpensAndCloses) {
    ads.ShowInterstitial();
    EXPECT_TRUE(interstitials.empty());
    w.Step();
    EXPECT_EQ(interstitials, InterstitialEvents{InterstitialAdEvent::Opened});
    EXPECT_EQ(Countdown(), "Pretend interstitial 3\u2026");
    // 182 frames in all, as for the rewarded video; an interstitial ends with Closed and has no
    // reward.
    w.Step(kAdFrames + 1);
    EXPECT_EQ(interstitials, (InterstitialEvents{InterstitialAdEvent::Opened, InterstitialAdEvent::Closed}));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(events.empty());
}

} // namespace
