// Physics steps fit the elapsed scaled time; the clocks add up.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

using testing_support::HeadlessWorld;

namespace {

struct StepCounter : engine::Component {
    int physicsSteps = 0;
    int frames = 0;
    float deltaInStep = 0;
    void OnFixedUpdate() override {
        ++physicsSteps;
        deltaInStep = GetTime().deltaTime;
    }
    void OnUpdate() override { ++frames; }
};

TEST(TimeTest, PhysicsStepsFitTheElapsedTime) {
    struct Case {
        float fixedStep;
        float timeScale;
        int frames;
        int expectedSteps;
    };
    for (const Case c : {Case{1.f / 60, 1.f, 60, 59}, Case{0.02f, 1.f, 61, 50}, Case{0.02f, 0.5f, 121, 50},
                         Case{1.f / 60, 0.f, 30, 0}}) {
        HeadlessWorld w;
        auto& counter = w.Create("c").AddComponent<StepCounter>();
        w.world->GetTime().fixedDeltaTime = c.fixedStep;
        w.world->GetTime().timeScale = c.timeScale;
        w.Step(c.frames);
        // The first frame only starts the component, so its physics step is not counted.
        EXPECT_EQ(counter.physicsSteps, c.expectedSteps) << c.fixedStep << " x" << c.timeScale;
        if (counter.physicsSteps > 0) {
            EXPECT_FLOAT_EQ(counter.deltaInStep, c.fixedStep);
        }
    }
}

TEST(TimeTest, ClocksAdvanceWithScaleAndLongFramesAreCapped) {
    HeadlessWorld w;
    auto& time = w.world->GetTime();
    time.timeScale = 2.f;
    w.world->RunFrame(0.1f, 0.1);
    w.world->RunFrame(5.f, 5.1); // a stall
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime, time.maximumDeltaTime);
    EXPECT_NEAR(time.unscaledTime, 0.1 + time.maximumDeltaTime, 1e-6);
    EXPECT_NEAR(time.time, 2 * (0.1 + time.maximumDeltaTime), 1e-6);
    EXPECT_DOUBLE_EQ(time.realtimeSinceStartup, 5.1);
    EXPECT_EQ(time.frameCount, 2);
}

} // namespace
