// Position shakes: offsets bounded by the strength, heading back and forth as the randomness
// allows, fading out when asked, back on the start at each cycle's end, and gone with their object.
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <vector>

using testing_support::HeadlessWorld;

namespace {

constexpr float kStep = 0.25f; // frames that land on the shakes' turning points
const glm::vec3 kStart{1, -2, 0.5f};

class ShakeTest : public testing::Test {
protected:
    ShakeTest() {
        engine::Random::Shared().Seed(11);
        object.GetTransform().localPosition = kStart;
    }

    // The offsets from the start after each of `frames` frames.
    std::vector<glm::vec3> Run(int frames, float step = kStep) {
        std::vector<glm::vec3> offsets;
        for (int i = 0; i < frames; ++i) {
            world.RunFrame(step, world.GetTime().realtimeSinceStartup + step);
            offsets.push_back(object.GetTransform().localPosition - kStart);
        }
        return offsets;
    }

    engine::Tween Shake(float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut,
                        bool snapping = false) {
        return engine::DOShakePosition(world, object.GetTransform(), duration, strength, vibrato, randomness,
                                       snapping, fadeOut);
    }

    HeadlessWorld w;
    engine::World& world = *w.world;
    engine::Object& object = w.Create("shaken");
};

// Three shakes in one second: turning points at 0.25, 0.5 and 0.75 s, the start again at 1 s.
TEST_F(ShakeTest, ShakesReachTheirStrengthFadingWhenAskedAndEndOnTheStart) {
    struct Case {
        bool fadeOut;
        std::vector<float> reach; // length of each turning point's offset
    };
    const Case cases[] = {{false, {2, 2, 2}}, {true, {2, 2 * 2 / 3.f, 2 / 3.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fadeOut ? "fading" : "steady");
        object.GetTransform().localPosition = kStart;
        auto shake = Shake(1, glm::vec3(2), 3, 0, c.fadeOut);
        const std::vector<glm::vec3> offsets = Run(4);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(glm::length(offsets[i]), c.reach[i], 1e-5f);
        EXPECT_NEAR(glm::dot(glm::normalize(offsets[0]), glm::normalize(offsets[1])), -1.f, 1e-5f)
            << "no randomness: straight back";
        EXPECT_EQ(offsets[3], glm::vec3(0.f));
        EXPECT_FALSE(shake.IsActive());
    }
}

TEST_F(ShakeTest, EachShakeTurnsBackWithinTheRandomness) {
    for (const float randomness : {0.f, 30.f, 90.f}) {
        SCOPED_TRACE(randomness);
        object.GetTransform().localPosition = kStart;
        Shake(1, glm::vec3(1), 7, randomness, false); // a turning point every eighth of a second
        const std::vector<glm::vec3> offsets = Run(8, kStep / 2);
        for (std::size_t i = 1; i < 7; ++i) {
            const float turn =
                glm::degrees(std::acos(glm::clamp(glm::dot(offsets[i], -offsets[i - 1]), -1.f, 1.f)));
            EXPECT_LE(turn, randomness + 0.05f) << "shake " << i;
        }
        EXPECT_EQ(offsets[7], glm::vec3(0.f));
    }
}

TEST_F(ShakeTest, OffsetsStayWithinTheStrengthOnEveryAxis) {
    const glm::vec3 strength{12.5f, 5, 0};
    Shake(4, strength, 10, 90, false);
    glm::vec3 widest{0.f};
    for (const glm::vec3& offset : Run(16))
        widest = glm::max(widest, glm::abs(offset));
    EXPECT_LE(widest.x, strength.x);
    EXPECT_LE(widest.y, strength.y);
    EXPECT_EQ(widest.z, 0.f);
    EXPECT_GT(widest.x, 1.f);
}

TEST_F(ShakeTest, NoVibratoIsOneShakeAndLoopsComeBackToTheStartEachCycle) {
    // Eight frames a cycle: straight out to the one turning point (frame 4) and straight back.
    const float profile[] = {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0};
    Shake(2, {3, 3, 3}, 0, 45, true).SetLoops(-1);
    const std::vector<glm::vec3> offsets = Run(24); // three cycles
    const glm::vec3 turn = offsets[3];
    EXPECT_NEAR(glm::length(turn), 3.f, 1e-5f) << "the only shake is at full strength";
    for (std::size_t frame = 0; frame < offsets.size(); ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(glm::distance(offsets[frame], turn * profile[frame % 8]), 0.f, 1e-5f);
        EXPECT_EQ(offsets[frame], offsets[frame % 8]) << "every cycle repeats the first";
    }
    EXPECT_EQ(offsets[15], glm::vec3(0.f));
    EXPECT_EQ(engine::TweenManager::Of(world).ActiveCount(), 1u);
}

TEST_F(ShakeTest, SnappingKeepsWholeUnits) {
    object.GetTransform().localPosition = {1, 2, 3};
    Shake(1, {4, 4, 4}, 8, 60, false, true);
    for (int i = 0; i < 3; ++i) {
        world.RunFrame(kStep / 3, world.GetTime().realtimeSinceStartup + kStep);
        const glm::vec3 p = object.GetTransform().localPosition;
        EXPECT_EQ(p, glm::round(p));
    }
}

TEST_F(ShakeTest, DiesWithItsObject) {
    auto shake = Shake(5, glm::vec3(1), 5, 90, true).SetLoops(-1);
    Run(2);
    world.DestroyImmediate(object);
    w.Step(2);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(engine::TweenManager::Of(world).ActiveCount(), 0u);
}

} // namespace
