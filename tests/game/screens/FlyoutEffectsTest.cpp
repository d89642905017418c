// The fly-out effects, frame by frame at 1/60 s: the coins that fly to the counter (their still
// frames after a start, bursts, arrivals and restarts) and the pooled mood pictures that glide to
// the mood bar and free themselves there.
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/CoinsImagesMovement.h"
#include "game/screens/MoodImageMovement.h"
#include "game/screens/MoodImageMovementPool.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using engine::AnimationCurve;
using engine::RectTransform;
using engine::RectTransformDef;
using Tandor::Scene::MainScene::UI::CoinsImagesMovement;
using Tandor::Scene::MainScene::UI::MoodImageMovement;
using Tandor::Scene::MainScene::UI::MoodImageMovementPool;

constexpr int kFirstMotionFrame = 12; // 10 skipped frames and the one that ends the skipping
// A clone spawned on one frame steps on each of the next 121 (in floats, 120 frames of 1/60 s add up
// to a little under its 2 s life) and arrives on the one after.
constexpr int kDefaultFlight = 122;

// Both anchors sit on the parent's bottom-left corner and the pivot in the middle, so neither
// position nor size depends on how large the parent is.
RectTransformDef PinnedAt(glm::vec2 at, glm::vec2 size) { // centred on `at` from the bottom-left
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, at, size};
}

// Compares each axis on its own, with a twentieth of a unit allowed for float error in the
// transform chain.
void ExpectAt(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
}

// A 1080 x 1920 screen, so canvas units are pixels: the effect at (300, 400) and the coin counter
// it flies to at (900, 1700); the template coin is a prefab. Frames count from the last Replay().
struct CoinsScene {
    static constexpr glm::vec2 kEffectAt{300, 400};
    static constexpr glm::vec2 kTargetAt{900, 1700};

    CoinsScene() {
        // A fixed seed makes the random spawn offsets the same on each run.
        engine::Random::Shared().Seed(5);
        // The screen size is set before the canvas exists, so positions read later are in the 1080
        // x 1920 pixels that the constants assume.
        engine::Input::Of(*w.world).SetScreen(1080, 1920, 0);
        auto& canvas = w.Create("canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& counter = canvas.CreateChild("counter");
        target = &counter.AddComponent<RectTransform>(PinnedAt(kTargetAt, {120, 120}));
        // As a prefab the template is not a child of the effect, so the effect's child count is
        // the number of live clones with nothing to subtract.
        auto& coin = w.world->CreatePrefab("coin");
        coin.AddComponent<RectTransform>(
            RectTransformDef{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60}});
        coin.AddComponent<engine::Image>();
        auto& effectObject = canvas.CreateChild("effect");
        effectObject.AddComponent<RectTransform>(PinnedAt(kEffectAt, {100, 100}));
        effect = &effectObject.AddComponent<CoinsImagesMovement>();
        effect->m_objectTransform = coin.GetComponent<RectTransform>();
        effect->m_target = target;
        // The handler keeps a pointer to this scene, so a scene must stay where it was built and
        // not be copied or moved. The handler reads `frame` while the world steps.
        effect->onCoinsReachTarget.Add([this] { arrivals.push_back(frame); });
    }

    // Play() comes first because it destroys the clones of an earlier run; counting before that
    // would start `clonesSeen` too high and hide the first new spawns.
    void Replay() {
        effect->Play();
        Recount();
    }
    // Used by itself when something other than Play() has started the effect, such as enabling it.
    void Recount() {
        frame = 0;
        arrivals.clear();
        spawnFrames.clear();
        clonesSeen = Clones();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame; // the events of this frame carry its number
            w.Step();
            // A rise of n adds n entries, so a burst of three on frame 12 gives 12, 12, 12 and the
            // list lines up with the arrivals one to one. A spawn and an arrival on the same frame
            // would cancel out; the tests here keep them on separate frames.
            if (Clones() > clonesSeen) spawnFrames.insert(spawnFrames.end(), Clones() - clonesSeen, frame);
            clonesSeen = Clones();
        }
    }
    std::size_t Clones() const { return effect->GetObject().ChildCount(); }
    // Children stand in spawn order, so 0 is the oldest clone alive. The reference lasts only
    // until that clone arrives and is destroyed.
    RectTransform& Clone(std::size_t i) const {
        return *effect->GetObject().Child(i).GetComponent<RectTransform>();
    }

    testing_support::HeadlessWorld w;
    RectTransform* target = nullptr;
    CoinsImagesMovement* effect = nullptr;
    int frame = 0;
    std::vector<int> arrivals;    // the frame of each event
    std::vector<int> spawnFrames; // the frame each clone appeared on (counted from rises)
    std::size_t clonesSeen = 0;
};

// Gives each test a ready scene as its own members. The tests that loop over cases build a
// CoinsScene per case instead, so that no settings leak from one to the next.
class CoinsImagesMovementTest : public testing::Test, public CoinsScene {};

TEST_F(CoinsImagesMovementTest, ADefaultPlaySpawnsTwentyFiveOverASecondAndEachArrivesOnceTwoSecondsLater) {
    Replay();
    Step(kFirstMotionFrame - 1);
    EXPECT_EQ(Clones(), 0u) << "still for 11 frames";
    Step();
    ASSERT_EQ(Clones(), 1u) << "the first clone spawns on the 12th frame";
    const glm::vec2 spawned = Clone(0).ScreenPosition();
    EXPECT_LE(glm::distance(spawned, kEffectAt), 1.f) << "within the spawn radius of the effect";
    Step();
    ExpectAt(Clone(0).ScreenPosition(), spawned, "its first step, the next frame, is at age 0");
    Step();
    EXPECT_GT(glm::distance(Clone(0).ScreenPosition(), spawned), 0.01f) << "then it is on its way";

    // Reaches well past the last arrival, which falls on frame 12 + 58 + 122 = 192.
    Step(400);
    ASSERT_EQ(spawnFrames.size(), 25u);
    // One every 0.04 s: 2.4 frames apart, on the first frame the timer has passed each burst's time.
    EXPECT_EQ(spawnFrames.front(), kFirstMotionFrame);
    // The second burst is due 2.4 frames after the first, and the first whole frame past that is
    // the third.
    EXPECT_EQ(spawnFrames[1], kFirstMotionFrame + 3);
    // The 25th burst is due at 24 x 0.04 = 0.96 s, which is 57.6 frames, so it spawns on the 58th.
    EXPECT_EQ(spawnFrames.back(), kFirstMotionFrame + 58);
    ASSERT_EQ(arrivals.size(), 25u) << "one event per particle";
    for (std::size_t i = 0; i < arrivals.size(); ++i)
        EXPECT_EQ(arrivals[i], spawnFrames[i] + kDefaultFlight) << "particle " << i;
    // The last spawn at 58 plus a flight of 122 frames makes 180.
    EXPECT_EQ(arrivals.back() - kFirstMotionFrame, 180) << "3 s after the motion begins";
    EXPECT_EQ(Clones(), 0u) << "every clone is destroyed on arrival";
}

TEST_F(CoinsImagesMovementTest, AParticleFollowsTheTargetScaledByTheSizeCurveAndSpunAboutY) {
    // One clone, no random offset and a life of 1 s make age, share of life and share of the way
    // the same number, so each expected value can be worked out by hand.
    effect->m_useAutoBursts = false;
    effect->m_customBursts = {{0, 1}};
    effect->m_spawnRadius = 0;
    effect->m_particleLife = 1;
    effect->m_startSize = 2;
    // The curve runs from 1 to 3 over the life, so a quarter of the way in it gives 1 + 2 x 0.25 =
    // 1.5, multiplied by the start size of 2.
    effect->m_sizeOverTime = AnimationCurve::Linear(0, 1, 1, 3);
    effect->m_speedOverTime = AnimationCurve::Constant(0, 1, 1); // the share of the way is the age
    effect->m_rotationOverTime = 360;
    Replay();
    Step(kFirstMotionFrame);
    ASSERT_EQ(Clones(), 1u);
    // The clone is destroyed when it arrives, so this reference must not be read after the last
    // step below.
    RectTransform& coin = Clone(0);
    ExpectAt(coin.ScreenPosition(), kEffectAt, "spawned on the effect");
    EXPECT_EQ(coin.GetTransform().localScale, glm::vec3(2));

    // Its k-th step (from 0) is at age k / 60.
    Step(16);
    ExpectAt(coin.ScreenPosition(), glm::mix(kEffectAt, kTargetAt, 0.25f), "a quarter of the way");
    EXPECT_NEAR(coin.GetTransform().localScale.x, 2 * 1.5f, 1e-3f);
    const glm::vec3 forward = coin.GetTransform().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, glm::vec3(1, 0, 0)), 0.f, 1e-3f) << "a quarter turn about y";

    // The position is worked out anew from the spawn point and the target's present place. An
    // effect that moved on from where the coin already was, at (450, 725), would not be back at x
    // = 300 by three quarters of the way.
    target->anchoredPosition = {300, 1600}; // the counter moves: straight above the effect
    // The last of these is step 45, at age 0.75.
    Step(30);
    ExpectAt(coin.ScreenPosition(), {300, 400 + 1200 * 0.75f},
             "three quarters of the way to where it is now");
    const glm::vec3 spun = coin.GetTransform().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(spun, glm::vec3(-1, 0, 0)), 0.f, 1e-3f) << "three quarters of a turn";
    EXPECT_TRUE(arrivals.empty());
    Step(15);
    EXPECT_TRUE(arrivals.empty()) << "60 frames add up to a little under its 1 s life";
    // The spawn frame takes no step of its own, so steps 0 to 60 fill the 61 frames after it and
    // the arrival falls on the 62nd.
    Step();
    EXPECT_EQ(arrivals, std::vector<int>{kFirstMotionFrame + 62}) << "61 steps, then the event";
    EXPECT_EQ(Clones(), 0u);
}

TEST(CoinsImagesMovementBurstsTest, CustomBurstsSpawnWhenDueAndStopAtTheFirstOneNotYetDue) {
    struct Case {
        const char* what;
        std::vector<CoinsImagesMovement::Burst> bursts;
        std::vector<int> spawnFrames;
    };
    // 0.5 s is due after 30 steps of the timer.
    const Case cases[] = {
        {"in rising order", {{0, 3}, {0.5f, 2}}, {12, 12, 12, 42, 42}},
        {"out of order: the early one waits for the late one", {{0.5f, 2}, {0, 3}}, {42, 42, 42, 42, 42}},
        {"an empty burst", {{0, 0}, {0.5f, 1}}, {42}},
    };
    // In the second case the effect waits at the 0.5 s burst and does not look past it, so the
    // burst due at 0 joins it on frame 12 + 30 = 42, giving 2 + 3 clones at once. An empty burst
    // is passed over without holding up the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoinsScene scene;
        scene.effect->m_useAutoBursts = false;
        scene.effect->m_customBursts = c.bursts;
        scene.Replay();
        scene.Step(300);
        EXPECT_EQ(scene.spawnFrames, c.spawnFrames);
        EXPECT_EQ(scene.arrivals.size(), c.spawnFrames.size());
    }
}

TEST_F(CoinsImagesMovementTest, PlayingAgainInFlightDestroysTheCoinsWithoutTheirEvents) {
    Replay();
    // The first arrival would be on frame 12 + 122 = 134, so at 100 coins are in the air and none
    // has landed.
    Step(100);
    ASSERT_GT(Clones(), 0u);
    ASSERT_TRUE(arrivals.empty()) << "none has arrived yet";
    Replay();
    EXPECT_EQ(Clones(), 0u) << "destroyed at once";
    Step(400);
    // Any event from the destroyed coins would push the count above 25.
    EXPECT_EQ(arrivals.size(), 25u) << "only the new play's coins arrive";
    EXPECT_EQ(spawnFrames.front(), kFirstMotionFrame);
    EXPECT_EQ(arrivals.front(), kFirstMotionFrame + kDefaultFlight);
}

TEST_F(CoinsImagesMovementTest, PauseFreezesAndTheNextPauseResumesAfterElevenStillFrames) {
    Replay();
    Step(40);
    const std::size_t flying = Clones();
    ASSERT_GT(flying, 0u);
    effect->Pause();
    const glm::vec2 frozen = Clone(0).ScreenPosition();
    // Longer than the remaining spawns and a whole flight of 122 frames, so a timer or a coin
    // still running would show up as a changed count or an arrival.
    Step(200);
    EXPECT_EQ(Clones(), flying) << "no spawns";
    EXPECT_TRUE(arrivals.empty());
    ExpectAt(Clone(0).ScreenPosition(), frozen, "frozen");

    // The same call switches the pause off again, and motion restarts through the same still
    // frames as after Play().
    effect->Pause();
    Step(11);
    ExpectAt(Clone(0).ScreenPosition(), frozen, "still for 11 frames after resuming");
    Step();
    EXPECT_GT(glm::distance(Clone(0).ScreenPosition(), frozen), 0.1f) << "moving on the 12th";
    Step(400);
    // The clones that had not yet spawned when it froze still come, so the play ends with its full
    // 25.
    EXPECT_EQ(arrivals.size(), 25u);
}

TEST_F(CoinsImagesMovementTest, EnablingAgainClearsAndPlaysWhenSetToPlayOnAwake) {
    // The component was already enabled when the scene was built, so the flag takes effect at the
    // next enabling, which the test brings about by switching it off and on.
    effect->m_playOnAwake = true;
    Replay();
    Step(60);
    ASSERT_GT(Clones(), 0u);
    effect->SetEnabled(false);
    effect->SetEnabled(true);
    EXPECT_EQ(Clones(), 0u) << "enabling clears";
    // Recount() and not Replay(): calling Play() here would hide whether enabling had started the
    // effect by itself.
    Recount();
    Step(400);
    EXPECT_EQ(spawnFrames.front(), kFirstMotionFrame) << "and plays again";
    EXPECT_EQ(arrivals.size(), 25u);
}

TEST(CoinsImagesMovementSettingsTest, OddSettingsNeitherCrashNorRaiseStrayEvents) {
    struct Case {
        const char* what;
        int count;
        float life;
        bool withTemplate;
        bool withTarget;
        std::size_t events;
        // In the rows without events this stays 0 and is not read, since the loop that compares it
        // has nothing to visit.
        int flight; // frames from a spawn to its event
    };
    const Case cases[] = {
        {"count 0 spawns nothing", 0, 2, true, true, 0, 0},
        {"a negative count spawns nothing", -3, 2, true, true, 0, 0},
        {"a life of 0 arrives at its first step", 25, 0, true, true, 25, 1},
        {"without a template nothing spawns", 25, 2, false, true, 0, 0},
        {"without a target the coins stay and still arrive", 25, 2, true, false, 25, kDefaultFlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoinsScene scene;
        scene.effect->count(c.count);
        scene.effect->m_particleLife = c.life;
        if (!c.withTemplate) scene.effect->m_objectTransform = nullptr;
        if (!c.withTarget) scene.effect->m_target = nullptr;
        scene.Replay();
        scene.Step(kFirstMotionFrame);
        if (!c.withTarget) {
            ASSERT_EQ(scene.Clones(), 1u);
            const glm::vec2 spawned = scene.Clone(0).ScreenPosition();
            // Sixty frames are less than the flight of 122, so the first clone is still alive to
            // be looked at. It is held to its own spawn point, as the random offset moves that off
            // the effect's centre.
            scene.Step(60);
            ExpectAt(scene.Clone(0).ScreenPosition(), spawned, "stays where it spawned");
        }
        scene.Step(400);
        EXPECT_EQ(scene.arrivals.size(), c.events);
        EXPECT_EQ(scene.spawnFrames.size(), c.events) << "an event for each clone";
        EXPECT_EQ(scene.Clones(), 0u);
        // The shorter list sets the bound, so a mismatch is reported by the checks above and does
        // not lead to a read past the end.
        for (std::size_t i = 0; i < std::min(scene.arrivals.size(), scene.spawnFrames.size()); ++i)
            EXPECT_EQ(scene.arrivals[i] - scene.spawnFrames[i], c.flight) << "particle " << i;
    }
}

// A 540 x 960 screen, so a canvas unit is half a pixel; an orthographic camera at z = -10 that
// sees 96 pixels per world unit around the screen's centre; the mood bar near the top-left corner
// and the pool filling the canvas; its template an inactive prefab picture.
class MoodImageMovementTest : public testing::Test {
protected:
    static constexpr glm::vec2 kBarAt{100, 1800};         // canvas units from the bottom-left
    // The canvas measures 1080 x 1920 units, so its centre is (540, 960) and the bar lies at 100 -
    // 540 = -440 and 1800 - 960 = 840.
    static constexpr glm::vec2 kBarFromCentre{-440, 840}; // the same from the canvas's centre

    explicit MoodImageMovementTest(bool withTemplate = true) {
        engine::Input::Of(*w.world).SetScreen(540, 960, 0);
        auto& cameraObject = w.Create("camera");
        cameraObject.GetTransform().localPosition = {0, 0, -10};
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.orthographic = true;
        // This is half the visible height in world units, so 10 units fill 960 pixels, which makes
        // 96 pixels per unit.
        camera.orthographicSize = 5;

        auto& canvas = w.Create("canvas");
        canvas.SetActive(false); // built hidden and shown at once, as a scene load does
        canvas.AddComponent<engine::Canvas>();
        auto& canvasRect = canvas.AddComponent<RectTransform>();
        auto& bar = canvas.CreateChild("mood bar").AddComponent<RectTransform>(PinnedAt(kBarAt, {300, 40}));

        auto& picture = w.world->CreatePrefab("mood picture");
        // An inactive picture counts as free, so clones of an inactive template are ready to be
        // handed out.
        picture.SetActive(false);
        picture.AddComponent<RectTransform>(
            RectTransformDef{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80}});
        auto& movement = picture.AddComponent<MoodImageMovement>();
        movement.m_moodImage = &picture.AddComponent<engine::Image>();

        auto& poolObject = canvas.CreateChild("pool");
        pool = &poolObject.AddComponent<MoodImageMovementPool>();
        pool->m_progressBarTransform = &bar;
        pool->m_mainCanvas = &canvasRect;
        pool->m_mainCamera = &camera;
        if (withTemplate) pool->m_moodImageMovementPrefab = &movement;
        // The pool works out the bar's position when it is enabled, so this has to follow the
        // wiring of the bar, canvas and camera above.
        canvas.SetActive(true);

        sprite.texture = std::make_shared<engine::Texture2D>(4, 4);
    }

    std::size_t Pooled() const { return pool->GetObject().ChildCount(); }

    testing_support::HeadlessWorld w;
    MoodImageMovementPool* pool = nullptr;
    engine::Sprite sprite;
};

TEST_F(MoodImageMovementTest, ThePoolFindsTheBarWhenEnabledAndFillsItselfAtItsFirstFrame) {
    // Checked before any frame has run: the position is set by enabling alone, while the pictures
    // wait for the first step.
    EXPECT_EQ(MoodImageMovement::barTextPosition, kBarFromCentre);
    EXPECT_EQ(MoodImageMovementPool::Instance(), pool);
    EXPECT_EQ(Pooled(), 0u);
    w.Step();
    EXPECT_EQ(Pooled(), 20u);
    for (std::size_t i = 0; i < Pooled(); ++i)
        EXPECT_FALSE(pool->GetObject().Child(i).ActiveSelf()) << "every picture starts free";
}

TEST_F(MoodImageMovementTest, APictureAppearsOverTheScenePointAndHidesOnTheBarAboutASecondLater) {
    w.Step();
    MoodImageMovement* image = pool->GetMoodImage();
    ASSERT_NE(image, nullptr);
    // (1, -2) world units from the camera's axis: 96 px each from (270, 480), doubled into canvas
    // units from the centre.
    image->SetImage(sprite, {1, -2, 0});
    // Showing the picture is what marks it as taken; it stays so until it reaches the bar and
    // hides itself.
    EXPECT_TRUE(image->GetObject().ActiveSelf());
    EXPECT_EQ(image->m_moodImage->sprite.texture, sprite.texture);
    const glm::vec2 start(image->GetTransform().localPosition);
    // One unit right is 96 pixels or 192 canvas units, and two down is 192 pixels or 384 units.
    ExpectAt(start, {192, -384}, "over the scene point");

    int frames = 0;
    float lastDistance = glm::distance(start, kBarFromCentre);
    // The cap ends the loop if the picture never hides, and the frame count below then fails.
    while (image->GetObject().ActiveSelf() && frames < 600) {
        w.Step();
        ++frames;
        const float distance = glm::distance(glm::vec2(image->GetTransform().localPosition), kBarFromCentre);
        // Equal distances are allowed, so a frame in which the picture stands still passes.
        EXPECT_LE(distance, lastDistance) << "never moves away from the bar, frame " << frames;
        lastDistance = distance;
        if (frames == 30) {
            // Catches a picture that jumps to the bar early and merely waits there to be hidden.
            EXPECT_GT(distance, 10.f) << "still on its way half a second in";
        }
    }
    EXPECT_EQ(frames, 63) << "on the bar after about 1 s, then hidden";
    EXPECT_EQ(pool->GetMoodImage(), image) << "free again";
}

TEST_F(MoodImageMovementTest, GettingAPictureWhileEveryOneIsInFlightGrowsThePoolByOne) {
    w.Step();
    std::vector<MoodImageMovement*> taken;
    for (int i = 0; i < 20; ++i) {
        MoodImageMovement* image = pool->GetMoodImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(std::count(taken.begin(), taken.end(), image), 0) << "handed out twice";
        // Shows the picture, so the next request has to pass it over. No frame runs inside the
        // loop, so none can land and become free again.
        image->SetImage(sprite, {0, 0, 0});
        taken.push_back(image);
    }
    EXPECT_EQ(Pooled(), 20u);
    MoodImageMovement* extra = pool->GetMoodImage();
    EXPECT_EQ(Pooled(), 21u);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), extra), 0);
    // The new picture is added behind the first twenty, as child 20 counting from 0, and stays in
    // the pool's own hierarchy.
    EXPECT_EQ(&extra->GetObject(), &pool->GetObject().Child(20));
}

class MoodPoolWithoutTemplateTest : public MoodImageMovementTest {
protected:
    // Builds the same scene but leaves the pool's template unset.
    MoodPoolWithoutTemplateTest() : MoodImageMovementTest(false) {}
};

TEST_F(MoodPoolWithoutTemplateTest, StaysEmptyAndHandsOutNone) {
    w.Step();
    EXPECT_EQ(Pooled(), 0u);
    // With nothing to copy, a request returns null where the full pool would have grown, so
    // callers must be ready for it.
    EXPECT_EQ(pool->GetMoodImage(), nullptr);
}

} // namespace
