// A kept tween plays again from its start however it ended, runs once a frame, allocates nothing to
// restart, and refuses what cannot play again.
#include "engine/tween/KeptTween.h"
#include "engine/graphics/Material.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/engine/AllocationCounter.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::KeptTween;
using engine::Tween;
namespace Tweens = engine::Tweens;

// Holds a tween in a KeptTween, ends its first play in several ways and restarts it, checking the
// value, the number of active tweens and the allocations. The fixture's tween reads and writes one
// float and uses that float's address as its key, which is how Kill finds it. The second test
// collects the cases where Restart must return an inactive tween.
constexpr float kTolerance = 1e-4f;

class KeptTweenTest : public testing::Test {
protected:
    // A linear second from `value` to 10, keyed by &value.
    KeptTween Keep() {
        return KeptTween(
            Tweens::To<float>(
                world, [this] { return value; }, [this](float x) { value = x; }, 10.f, 1.f, &value)
                .SetEase(engine::Ease::Linear));
    }
    std::size_t ActiveCount() { return engine::TweenManager::Of(world).ActiveCount(); }

    testing_support::HeadlessWorld w;
    engine::World& world = *w.world;
    float value = 0;
};

TEST_F(KeptTweenTest, ARestartPlaysOnceFromTheValueItFindsWithoutAllocating) {
    enum class End { KilledThisFrame, KilledAFrameBefore, Finished, StillRunning };
    struct Case {
        const char* name;
        End end; // how the first play ends, or not
    };
    const Case cases[] = {
        {"killed, restarted before the next pass", End::KilledThisFrame},
        {"killed a frame before", End::KilledAFrameBefore},
        {"finished", End::Finished},
        {"still running", End::StillRunning},
    };
    for (const Case& c : cases) {
        value = 0;
        KeptTween kept = Keep();
        w.Step(15);
        // With no step after the kill, the restart comes before the manager's next pass. The later
        // count of 1 shows that the tween is not listed twice.
        if (c.end == End::KilledThisFrame || c.end == End::KilledAFrameBefore) Tweens::Kill(world, &value);
        if (c.end == End::KilledAFrameBefore) w.Step();
        // 15 + 61 frames go past the 60 that one second takes.
        if (c.end == End::Finished) w.Step(61);
        // The restart has to read its start again: half way from 4 to 10 is 7, while the old start
        // of 0 would give 5.
        value = 4;
        testing_support::AllocationCounter counter;
        const Tween restarted = kept.Restart(world);
        w.Step(30); // half way from 4: advanced twice a frame it would be at 10
        // Stopped before the checks, since the test macros may allocate themselves.
        counter.Stop();
        EXPECT_EQ(counter.Count(), 0u) << c.name;
        EXPECT_TRUE(restarted.IsActive()) << c.name;
        EXPECT_NEAR(value, 7, kTolerance) << c.name;
        EXPECT_EQ(ActiveCount(), 1u) << c.name;
        // 30 + 31 frames make one more than the full second, so rounding in the frame times can't
        // leave the tween unfinished.
        w.Step(31);
        EXPECT_EQ(value, 10) << c.name;
        EXPECT_FALSE(restarted.IsActive()) << c.name;
    }
}

TEST_F(KeptTweenTest, WhatCannotPlayAgainRestartsDead) {
    auto material = std::make_unique<engine::Material>();
    KeptTween orphaned(engine::DOFloat(world, *material, 1, "_Glow", 1));
    // Destroys the target while the kept tween still refers to it.
    material.reset();
    const KeptTween kept = Keep();
    // Copying does not share the tween: the copy comes out empty, with a null key.
    KeptTween copy(kept);
    KeptTween sequence(Tweens::CreateSequence(world).AppendInterval(1));
    Tweens::Kill(world, &value);
    // The pass after the kill lets the manager drop the dead tweens, so the final count sees only
    // the sequence.
    w.Step();
    EXPECT_EQ(copy.TargetKey(), nullptr);
    for (KeptTween* dead : {&orphaned, &copy, &sequence})
        EXPECT_FALSE(dead->Restart(world).IsActive());
    EXPECT_FALSE(KeptTween().Restart(world).IsActive());
    EXPECT_FALSE(KeptTween(Tween()).Restart(world).IsActive());
    EXPECT_EQ(ActiveCount(), 1u); // the sequence, never restarted
}

} // namespace
