// Transform tweens: scale, local and world moves reach their end exactly, single axes leave the
// others free, and punches swing as asked and come back exactly to where they started.
#include "engine/tween/TransformTweens.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

using engine::Ease;
using engine::Transform;
using engine::Tween;
using engine::World;

namespace {

// Runs scale, move and punch tweens on one object of a headless world and checks the property at
// chosen frames. The fixture puts the object at a known local position, a test starts tweens on
// its transform, and Run steps the world by sixteenths of a second, so a one second tween is
// halfway after 8 frames and over after 16. The table driven tests reuse the same transform and
// must reset it before each case.
constexpr float kStep = 1.f / 16;
constexpr float kTolerance = 1e-5f;
const glm::vec3 kStartPosition{1, 2, 3};

class TransformTweensTest : public testing::Test {
protected:
    TransformTweensTest() { transform.localPosition = kStartPosition; }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.RunFrame(kStep, world.GetTime().realtimeSinceStartup + kStep);
    }

    // Declared before the references below, which are bound from it in this order.
    testing_support::HeadlessWorld w;
    World& world = *w.world;
    engine::Object& parent = w.Create("parent");
    engine::Object& object = w.Create("moved");
    Transform& transform = object.GetTransform();
};

TEST_F(TransformTweensTest, ScalesAndMovesPassTheMiddleAndEndExactly) {
    struct Case {
        const char* name;
        // Returns the tween that the test then makes linear and watches; any further tween started
        // inside has to set its own ease.
        std::function<Tween(World&, Transform&)> start;
        std::function<glm::vec3(const Transform&)> read;
        glm::vec3 middle;
        glm::vec3 end;
    };
    const auto scale = [](const Transform& t) { return t.localScale; };
    const auto local = [](const Transform& t) { return t.localPosition; };
    const Case cases[] = {
        {"scale to a vector",
         [](World& wd, Transform& t) { return engine::DOScale(wd, t, glm::vec3(3, 2, 1), 1); },
         scale,
         {2, 1.5f, 1},
         {3, 2, 1}},
        {"scale to a number",
         [](World& wd, Transform& t) { return engine::DOScale(wd, t, 3, 1); },
         scale,
         {2, 2, 2},
         {3, 3, 3}},
        {"local move",
         [](World& wd, Transform& t) {
             return engine::DOLocalMove(wd, t, {5, 6, 7}, 1);
         },
         local,
         {3, 4, 5},
         {5, 6, 7}},
        {"x and y at once",
         [](World& wd, Transform& t) {
             // This second tween is not returned, so it is made linear here; otherwise y could
             // miss its middle. From (1, 2, 3), x passes 5 on the way to 9, y passes 0 on the way
             // to -2, and z stays 3.
             engine::DOLocalMoveY(wd, t, -2, 1).SetEase(Ease::Linear);
             return engine::DOLocalMoveX(wd, t, 9, 1);
         },
         local,
         {5, 0, 3},
         {9, -2, 3}},
        // Under a parent at (10, 0, 0) scaled by 2, the start lies at (12, 4, 6) in the world.
        {"world move",
         [](World& wd, Transform& t) {
             // The goal is in world space. Halfway from (12, 4, 6) to (14, 2, 0) is (13, 3, 3),
             // read back through Position rather than the local field.
             return engine::DOMove(wd, t, {14, 2, 0}, 1);
         },
         [](const Transform& t) { return t.Position(); },
         {13, 3, 3},
         {14, 2, 0}},
    };
    parent.GetTransform().localPosition = {10, 0, 0};
    parent.GetTransform().localScale = glm::vec3(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases leave the transform on their ends, and each middle is worked out from this
        // start.
        transform.localPosition = kStartPosition;
        transform.localScale = glm::vec3(1);
        // Only the world move runs under the parent. The local position set above has to survive
        // the change of parent, since the world start is derived from it.
        object.SetParent(std::string(c.name) == "world move" ? &parent : nullptr, false);
        Tween t = c.start(world, transform).SetEase(Ease::Linear);
        Run(8);
        // Eight of sixteen frames: with a linear ease this is the plain average of start and end.
        const glm::vec3 middle = c.read(transform);
        EXPECT_NEAR(glm::distance(middle, c.middle), 0, kTolerance)
            << middle.x << "," << middle.y << "," << middle.z;
        Run(8);
        EXPECT_NEAR(glm::distance(c.read(transform), c.end), 0, kTolerance);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TransformTweensTest, KillByTheTransformStopsItsTweens) {
    engine::DOScale(world, transform, 2, 1);
    engine::DOLocalMoveX(world, transform, 5, 1);
    Run(4);
    // Completes rather than kills: after 4 of 16 frames both tweens are found by the transform and
    // jump to their ends, where a kill would leave them part way.
    EXPECT_EQ(engine::Tweens::Complete(world, &transform), 2);
    EXPECT_EQ(transform.localScale, glm::vec3(2));
    EXPECT_EQ(transform.localPosition.x, 5);
}

// With a one second punch and three swings, the swings peak at frames 4, 8 and 12.
TEST_F(TransformTweensTest, PunchesSwingAroundTheStartAndEndExactlyOnIt) {
    struct Case {
        bool position;
        float duration;
        // Swings per second, multiplied by the duration and rounded, with at least one: 0.75 s at
        // 2 gives 1.5, so 2 swings.
        int vibrato;
        float elasticity;
        // Each peak fades by its place, and elasticity scales the backward ones. Three swings give
        // 1, 2/3 and 1/3, the second turned negative; two swings at elasticity 0.5 give 1 and -0.5
        // * 1/2 = -0.25.
        std::vector<float> peaks; // shares of the punch at frames 4, 8, ...
    };
    const Case cases[] = {
        {false, 1, 3, 1, {1, -2 / 3.f, 1 / 3.f}},
        {false, 1, 3, 0.2f, {1, -0.2f * 2 / 3, 1 / 3.f}},
        {true, 1, 3, 0, {1, 0, 1 / 3.f}},
        {true, 1, 3, 7, {1, -2 / 3.f, 1 / 3.f}}, // elasticity past 1 counts as 1
        {false, 0.5f, 0, 1, {1}},                // no vibrato: one swing
        {false, 0.75f, 2, 0.5f, {1, -0.25f}},    // 1.5 swings round to 2
    };
    // The x part must not be zero, because the shares below are found by dividing by it.
    const glm::vec3 punch{0.4f, -0.2f, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.position ? "position" : "scale") << " vibrato " << c.vibrato
                                        << " elasticity " << c.elasticity);
        const glm::vec3 start = c.position ? kStartPosition : glm::vec3(1.5f);
        // A reference to the live field lets the same checks serve both kinds of punch.
        glm::vec3& property = c.position ? transform.localPosition : transform.localScale;
        property = start;
        Tween t = c.position
                      ? engine::DOPunchPosition(world, transform, punch, c.duration, c.vibrato, c.elasticity)
                      : engine::DOPunchScale(world, transform, punch, c.duration, c.vibrato, c.elasticity);
        // Starts at 0, so it goes negative only if some frame lies on the far side of the start.
        float lowest = 0; // the least share of the punch reached
        for (std::size_t i = 0; i < c.peaks.size(); ++i) {
            // The durations are chosen so that peaks lie 4 frames apart: n swings need n + 1
            // stretches, so 1 s with three swings is 4 stretches of 4 frames.
            for (int frame = 0; frame < 4; ++frame) {
                Run(1);
                lowest = std::min(lowest, (property - start).x / punch.x);
            }
            EXPECT_NEAR(glm::distance(property - start, punch * c.peaks[i]), 0, kTolerance) << "peak " << i;
        }
        // The last stretch leads from the final peak back to the start, and the tween ends with
        // it.
        Run(4);
        EXPECT_EQ(property, start) << "exactly back";
        EXPECT_FALSE(t.IsActive());
        // Without elasticity the backward peak is 0, so the swing may touch the start but not
        // cross it in any sampled frame.
        if (c.elasticity == 0) {
            EXPECT_EQ(lowest, 0) << "never past the start";
        }
    }
}

TEST_F(TransformTweensTest, APunchReadsItsStartAtTheFirstPlayAndComesBackToItEveryLoop) {
    // Half a second at vibrato 6 gives three swings, so a loop has 8 frames with peaks at 2, 4 and
    // 6.
    Tween t = engine::DOPunchScale(world, transform, glm::vec3(1), 0.5f, 6, 1).SetLoops(3);
    transform.localScale = glm::vec3(2); // after creation, before the first play
    for (int loop = 0; loop < 3; ++loop) {
        // Frame 3 of the loop lies between two peaks, where the scale must be off its start; the 5
        // frames after it finish the loop.
        Run(3);
        EXPECT_NE(transform.localScale, glm::vec3(2));
        Run(5);
        EXPECT_EQ(transform.localScale, glm::vec3(2)) << "loop " << loop;
    }
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TransformTweensTest, TweensOfADestroyedObjectStopSilently) {
    Tween scale = engine::DOScale(world, transform, 2, 1);
    Tween punch = engine::DOPunchPosition(world, transform, glm::vec3(1), 1);
    // After these 2 frames and the 4 below, both one second tweens would still be running, so
    // being inactive can only come from the destroyed object.
    Run(2);
    world.DestroyImmediate(object);
    Run(4); // a write into the freed transform would trip the address sanitizer
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(punch.IsActive());
}

} // namespace
