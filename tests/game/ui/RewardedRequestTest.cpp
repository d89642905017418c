// A screen's rewarded video: which events grant it, and that nothing reaches a screen that is gone.
#include "game/ui/RewardedRequest.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "game/app/ads/AdsManagement.h"
#include "game/ui/MainSceneManager.h"
#include "support/engine/ScriptedAds.h"
#include "support/game/GameWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using AdsManagement::RewardedVideoEvent;
using Tandor::UI::RewardedRequest;

using testing_support::ScriptedAds;

// Writes down, for every event it hears, whether its request granted it.
struct Asker : engine::Component {
    RewardedRequest reward;
    // Points to the fixture's vector, so the record can still be read after this component has
    // been destroyed.
    std::vector<bool>* granted = nullptr;
    void Hear(RewardedVideoEvent event) { granted->push_back(reward.Granted(event)); }
    // Passing the component with a member function ties the answer to its lifetime, which is what
    // lets events for a destroyed screen be dropped.
    bool Ask() { return reward.Ask(this, &Asker::Hear, "revive"); }
};

// Provides a scripted provider, a main scene to pass the request on and a screen that asks. Tests
// send provider events by hand, without waiting for a video.
class RewardedRequestTest : public testing::Test {
protected:
    RewardedRequestTest() {
        auto ads = std::make_unique<ScriptedAds>();
        // Kept as a plain pointer because the platform takes ownership on the next line.
        provider = ads.get();
        game.platform->SetAds(std::move(ads));
        game.Create("scene").AddComponent<Tandor::Scene::MainScene::MainSceneManager>();
        asker = &game.Create("screen").AddComponent<Asker>();
        asker->granted = &granted;
        game.Step();
    }
    // Runs before the members are destroyed, so the provider and its stored callback go first.
    ~RewardedRequestTest() override { game.platform->SetAds(nullptr); }

    void Report(std::initializer_list<engine::AdEvent> events) {
        for (engine::AdEvent event : events) provider->callback(event);
    }

    testing_support::GameWorld game;
    ScriptedAds* provider = nullptr;
    Asker* asker = nullptr;
    std::vector<bool> granted;
};

TEST_F(RewardedRequestTest, OnlyTheFirstRewardOfAPendingRequestIsGranted) {
    using engine::AdEvent;
    struct Case {
        const char* name;
        std::vector<AdEvent> events;
        std::vector<bool> granted;
        bool pendingAfter;
    };
    // Only a reward ends a request. Traced through the second case, the first Rewarded is granted
    // and clears the pending state, so the repeat gets false; in the third, Failed and Closed
    // grant nothing and leave the request pending.
    const std::vector<Case> cases{
        {"a full video", {AdEvent::Opened, AdEvent::Rewarded, AdEvent::Closed}, {false, true, false}, false},
        {"a reward reported twice", {AdEvent::Rewarded, AdEvent::Rewarded}, {true, false}, false},
        {"no reward", {AdEvent::Opened, AdEvent::Failed, AdEvent::Closed}, {false, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        granted.clear();
        // Clears what an earlier case may have left pending, so each case starts from its own
        // request.
        asker->reward.Forget();
        ASSERT_TRUE(asker->Ask());
        EXPECT_EQ(provider->location, "revive");
        EXPECT_TRUE(asker->reward.Pending());
        for (AdEvent event : c.events) provider->callback(event);
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(asker->reward.Pending(), c.pendingAfter);
    }
}

TEST_F(RewardedRequestTest, AForgottenRequestGrantsALateRewardNothing) {
    ASSERT_TRUE(asker->Ask());
    asker->reward.Forget(); // the screen closed while the video played
    Report({engine::AdEvent::Rewarded});
    // The screen still exists and hears the event, hence one entry, but the forgotten request
    // answers false.
    EXPECT_EQ(granted, std::vector<bool>{false});
    EXPECT_FALSE(asker->reward.Pending());
}

TEST_F(RewardedRequestTest, EventsForADestroyedScreenReachNoOne) {
    ASSERT_TRUE(asker->Ask());
    asker->GetObject().Destroy();
    // The step completes the destruction, while the provider still holds the callback from the
    // request.
    game.Step();
    Report({engine::AdEvent::Rewarded, engine::AdEvent::Closed});
    // Empty, not a list of false values: the handler was not called at all.
    EXPECT_TRUE(granted.empty());
}

TEST(RewardedRequestSceneTest, WithoutAMainSceneNothingIsAskedOrPending) {
    testing_support::GameWorld game;
    auto& asker = game.Create("screen").AddComponent<Asker>();
    EXPECT_FALSE(asker.Ask());
    // A request that could not be passed on must not count as pending, or the screen would wait
    // for a video that was not started.
    EXPECT_FALSE(asker.reward.Pending());
}

} // namespace
