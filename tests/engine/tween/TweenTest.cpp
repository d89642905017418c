// Tweens follow their ease and loops frame by frame, end exactly once, and survive being killed from
// their own setters and callbacks or losing their target.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using testing_support::HeadlessWorld;
namespace Tweens = engine::Tweens;

namespace {

// Bounds the error of values read in mid-flight. Most checks made after a tween has ended use
// EXPECT_EQ instead, because the end has to be hit exactly.
constexpr float kTolerance = 1e-4f;

// A linear tween of `v` towards `end`, keyed by &v.
Tween Animate(engine::World& world, float& v, float end, float duration = 1) {
    // Both lambdas hold v by reference, so v has to live as long as the tween can still run.
    // Linear is set explicitly so that values can be worked out by hand: towards 10 over 1 s, 15
    // frames of 1/60 s give 2.5.
    return Tweens::To<float>(
               world, [&v] { return v; }, [&v](float x) { v = x; }, end, duration, &v)
        .SetEase(Ease::Linear);
}

class TweenTest : public testing::Test {
protected:
    // The leading :: is needed because this member hides the free function of the same name inside
    // the class, and only the free one takes a world.
    Tween Animate(float& v, float end, float duration = 1) { return ::Animate(world, v, end, duration); }
    std::size_t ActiveCount() { return engine::TweenManager::Of(world).ActiveCount(); }

    HeadlessWorld w;
    // Has to stay declared after w: members are initialised in declaration order, and this
    // reference is bound through w.
    engine::World& world = *w.world;
    float value = 0;
    int completions = 0;
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enumerators by number, so it relies on them running without gaps from 0 and on
    // OutElastic being the last. A curve added behind OutElastic would go untested until this
    // bound is moved.
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(engine::Evaluate(ease, 0), 0.f) << e;
        EXPECT_EQ(engine::Evaluate(ease, 1), 1.f) << e;
        // Shares outside 0 to 1 are clamped, so a late frame that overshoots the duration still
        // evaluates to exactly 1.
        EXPECT_EQ(engine::Evaluate(ease, -0.5f), 0.f) << e;
        EXPECT_EQ(engine::Evaluate(ease, 1.5f), 1.f) << e;
    }
}

TEST(EaseTest, ATweenFollowsItsCurveAtKnownTimes) {
    struct Case {
        Ease ease;
        int frames; // of 1/60 s into a 1 s tween
        float share;
    };
    // Each share is the curve at frames / 60. InQuad at 30 is 0.5 * 0.5 = 0.25, and InOutQuad at
    // 15 is 2 * 0.25 * 0.25 = 0.125. The in-out curves are sampled at 15 and 45 because at 30 they
    // pass through 0.5, just as Linear does. The Back and Elastic shares below 0 or above 1 are
    // intended: the value itself may overshoot.
    const Case cases[] = {
        {Ease::Linear, 15, 0.25f},          {Ease::InSine, 30, 0.2928932f},
        {Ease::OutSine, 30, 0.7071068f},    {Ease::InOutSine, 15, 0.1464466f},
        {Ease::InQuad, 30, 0.25f},          {Ease::OutQuad, 30, 0.75f},
        {Ease::InOutQuad, 15, 0.125f},      {Ease::InOutQuad, 45, 0.875f},
        {Ease::InCubic, 30, 0.125f},        {Ease::OutCubic, 30, 0.875f},
        {Ease::InOutCubic, 15, 0.0625f},    {Ease::InOutCubic, 45, 0.9375f},
        {Ease::InBack, 30, -0.0876975f},    {Ease::OutBack, 30, 1.0876975f},
        {Ease::InOutBack, 15, -0.0996818f}, {Ease::InOutBack, 45, 1.0996818f},
        {Ease::OutBounce, 15, 0.4726563f},  {Ease::OutBounce, 30, 0.765625f},
        {Ease::OutElastic, 30, 1.015625f},
    };
    for (const Case& c : cases) {
        HeadlessWorld w;
        float value = 0;
        // Replaces the Linear set by the helper. This works because the tween has not run yet.
        Animate(*w.world, value, 10).SetEase(c.ease);
        w.Step(c.frames);
        // The tween runs from 0 to 10, so an error in the share shows up ten times as large in the
        // value, and the tolerance is scaled to match.
        EXPECT_NEAR(value, 10 * c.share, 10 * kTolerance) << static_cast<int>(c.ease) << " at " << c.frames;
    }
}

TEST_F(TweenTest, TheStartValueIsReadAtTheFirstUpdateNotAtCreation) {
    Animate(value, 10);
    value = 4; // moved after the tween was made, before it ran
    w.Step(30);
    // Half way from 4 to 10 is 7. A start read at creation would have been 0 and would give 5
    // here.
    EXPECT_NEAR(value, 7, kTolerance);
    // Makes 61 frames for a 60-frame tween. The spare frame keeps the result independent of
    // rounding in the summed frame times.
    w.Step(31);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, ATweenStartedInAComponentsUpdateMovesInThatFrame) {
    struct Starter : engine::Component {
        float value = 0;
        // Starts at -1, a value the tween cannot produce, so a late update that did not run is
        // told apart from a tween that did not move.
        float seenLate = -1;
        void OnUpdate() override {
            // Starts a single tween, in the first frame. It covers 60 units in 60 frames, so
            // seeing 1 in the late update of the same frame means the tweens ran between OnUpdate
            // and OnLateUpdate.
            if (GetTime().frameCount == 1) ::Animate(GetWorld(), value, 60);
        }
        void OnLateUpdate() override { seenLate = value; }
    };
    auto& starter = w.Create("starter").AddComponent<Starter>();
    w.Step();
    EXPECT_NEAR(starter.seenLate, 1, kTolerance);
}

TEST_F(TweenTest, EndlessYoyoBouncesBetweenStartAndEndAndNeverCompletes) {
    Tween t = Animate(value, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    struct Sample {
        int frame;
        float expected;
    };
    int frame = 0;
    // One play lasts 30 frames, so there and back takes 60. Frame 75 is 60 + 15, half way up
    // again, and frame 600 is ten full rounds, back at 0 with no drift.
    for (const Sample s :
         {Sample{15, 0.5f}, {30, 1}, {45, 0.5f}, {60, 0}, {75, 0.5f}, {90, 1}, {120, 0}, {600, 0}}) {
        // The samples hold absolute frame numbers and only the difference is stepped, so they have
        // to be listed in ascending order.
        w.Step(s.frame - frame);
        frame = s.frame;
        EXPECT_NEAR(value, s.expected, kTolerance) << "frame " << s.frame;
    }
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, YoyoPlaysItsEaseBackwardOnTheWayBack) {
    Animate(value, 1).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
    w.Step(75); // a quarter into the way back: the forward curve at three quarters
    // Frame 75 is 15 frames into the return, which reads the forward curve at 0.75: 1 - 0.25 *
    // 0.25 = 0.9375. Easing the return afresh from 1 to 0 would give 0.5625 instead.
    EXPECT_NEAR(value, 0.9375f, kTolerance);
}

TEST(TweenLoopTest, AFiniteYoyoEndsWhereItsLastPlayEnds) {
    struct Case {
        int loops;
        float end;
    };
    // With an even number of plays the last one runs backward and ends at 0; with an odd number it
    // ends at 1.
    for (const Case c : {Case{2, 0}, Case{3, 1}}) {
        HeadlessWorld w;
        float value = 0;
        int completions = 0;
        Tween t = Animate(*w.world, value, 1, 0.5f).SetLoops(c.loops, LoopType::Yoyo).OnComplete([&] {
            ++completions;
        });
        // 30 frames for each play and two spare ones, in which a second completion would show up.
        w.Step(30 * c.loops + 2);
        EXPECT_EQ(value, c.end) << c.loops;
        EXPECT_EQ(completions, 1) << c.loops;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStartEachPlay) {
    // No loop type is passed, so this also pins the default: each play jumps back to the start
    // instead of turning round.
    Tween t = Animate(value, 1, 0.5f).SetLoops(3).OnComplete([&] { ++completions; });
    w.Step(15);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    w.Step(16); // just past the first play's end
    // Frame 31 is one frame into the second play, and a play has 30 frames.
    EXPECT_NEAR(value, 1.f / 30, kTolerance);
    w.Step(29); // frame 60: the third play begins
    // Frame 60 falls exactly on the border between two plays. It counts as the start of the third,
    // not as the end of the second, so the value is 0 and not 1.
    EXPECT_NEAR(value, 0, kTolerance);
    w.Step(15);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    EXPECT_TRUE(t.IsActive());
    // Frame 95, five past the end of the third play at 90. Only after the last play does the value
    // stay at 1.
    w.Step(20);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenKillTest, KillByTargetStopsOnlyThatTargetsTweens) {
    for (const bool complete : {false, true}) {
        HeadlessWorld w;
        struct Pair {
            float x = 0;
            float y = 0;
        } a, b;
        int aCompletions = 0;
        // The key is the address of the whole pair, not of the float that is animated, so one Kill
        // reaches both tweens of a pair.
        auto animate = [&](const Pair& target, float& v) {
            return Tweens::To<float>(
                       *w.world, [&v] { return v; }, [&v](float x) { v = x; }, 10.f, 1.f, &target)
                .SetEase(Ease::Linear);
        };
        Tween ax = animate(a, a.x).OnComplete([&] { ++aCompletions; });
        Tween ay = animate(a, a.y).OnComplete([&] { ++aCompletions; });
        Tween bx = animate(b, b.x);
        w.Step(30);

        // Kill returns how many tweens it stopped. With complete set it also writes their end
        // values and calls OnComplete before it returns, so the checks below need no further
        // frame.
        EXPECT_EQ(Tweens::Kill(*w.world, &a, complete), 2);
        const float stopped = complete ? 10.f : 5.f; // completing jumps to the end at once
        EXPECT_NEAR(a.x, stopped, kTolerance) << complete;
        EXPECT_NEAR(a.y, stopped, kTolerance) << complete;
        EXPECT_EQ(aCompletions, complete ? 2 : 0);
        EXPECT_FALSE(ax.IsActive());
        EXPECT_FALSE(ay.IsActive());
        w.Step(15);
        EXPECT_NEAR(a.x, stopped, kTolerance) << complete;
        // 45 of 60 frames towards 10: the other pair's tween went on without losing a step.
        EXPECT_NEAR(b.x, 7.5f, kTolerance) << complete;
        EXPECT_TRUE(bx.IsActive());
        // The killed tweens are gone from the manager, so a second call with the same key finds
        // nothing and returns 0.
        EXPECT_EQ(Tweens::Kill(*w.world, &a, complete), 0);
        EXPECT_EQ(engine::TweenManager::Of(*w.world).ActiveCount(), 1u);
    }
}

TEST_F(TweenTest, ADelayHoldsBackThePlayAndTheStartRead) {
    Tween t = Animate(value, 10).SetDelay(0.5f);
    // The delay lasts 30 frames. At frame 20 the tween counts as active but not as playing, and
    // its getter has not been used yet, so the change to 4 below still becomes the start.
    w.Step(20);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    value = 4;
    // Frame 60 is 30 frames of delay and 30 of play, so the value is half way from 4 to 10. The
    // play ends at frame 90, and the next step goes one past it.
    w.Step(40); // half way through the play
    EXPECT_NEAR(value, 7, kTolerance);
    EXPECT_TRUE(t.IsPlaying());
    w.Step(31);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompletionCallsOnCompleteOnceAndLeavesADeadHandle) {
    Tween t = Animate(value, 10, 0.5f).OnComplete([&] { ++completions; });
    w.Step(31);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());

    // The value is moved off its end so that any late write by the finished tween would show.
    value = 3;
    t.Complete();
    t.Kill(true);
    // A finished tween's handle accepts calls and ignores them, endless loops included. Adding 100
    // tells this callback apart from a repeated call of the first one.
    t.SetLoops(-1).SetDelay(0).OnComplete([&] { completions += 100; });
    w.Step(30);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ActiveCount(), 0u);
    EXPECT_FALSE(Tween{}.IsActive());
}

TEST(TweenKillTest, CompletingBeforeTheFirstUpdateReadsTheStartAndEndsThere) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // The start of 2 differs from both 0 and the end, so the yoyo case, which finishes where it
    // began, proves that Complete read the current value first. No frame is run at all.
    for (const Case c : {Case{1, LoopType::Restart, 10}, Case{2, LoopType::Yoyo, 2}}) {
        HeadlessWorld w;
        float value = 2;
        int completions = 0;
        Tween t = Animate(*w.world, value, 10).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        t.Complete();
        EXPECT_EQ(value, c.end) << c.loops;
        EXPECT_EQ(completions, 1) << c.loops;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, ATweenStartedFromASetterBeginsNextFrame) {
    float other = 0;
    bool started = false;
    Tweens::To<float>(
        world, [&] { return value; },
        [&](float v) {
            value = v;
            // Without the guard every later write would start one more tween. The new tween is
            // added while the manager is in its pass, and it gets its first step only in the next
            // frame, so other is still 0 after the first Step.
            if (!started) Animate(other, 60);
            started = true;
        },
        1.f, 1.f, &value);
    w.Step();
    EXPECT_TRUE(started);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(ActiveCount(), 2u);
    w.Step();
    EXPECT_NEAR(other, 1, kTolerance);
}

TEST(TweenKillTest, ASetterMayKillItsOwnTween) {
    for (const bool complete : {false, true}) {
        HeadlessWorld w;
        float value = 0;
        int completions = 0;
        Tweens::To<float>(
            *w.world, [&] { return value; },
            [&](float v) {
                value = v;
                // Kill is called from inside the tween's own setter. With complete set, the end
                // value arrives through this same setter, which calls Kill again, so that nested
                // call must neither recurse without end nor complete twice. Assigning the value
                // before the call keeps 10 as the last write.
                Tweens::Kill(*w.world, &value, complete);
            },
            10.f, 1.f, &value)
            .SetEase(Ease::Linear)
            .OnComplete([&] { ++completions; });
        w.Step(2);
        // Without completing, the single step of 10 / 60 = 1/6 stays, and the second frame adds
        // nothing.
        EXPECT_NEAR(value, complete ? 10.f : 1.f / 6, kTolerance) << complete;
        EXPECT_EQ(completions, complete ? 1 : 0) << complete;
        EXPECT_EQ(engine::TweenManager::Of(*w.world).ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, OnCompleteMayKillLaterTweensAndStartManyMore) {
    float other = 0;
    std::vector<float> spawned(64, 0.f);
    // 0.24 s is 14.4 frames, so the end falls clearly inside frame 15 and not on a frame border
    // where rounding could decide.
    Animate(value, 1, 0.24f).OnComplete([&] { // completes in frame 15
        Tweens::Kill(world, &other);          // still ahead in this frame's pass
        // Adds 64 tweens in the middle of the pass. Any reference the pass held into a container
        // that grows with them would be left dangling here.
        for (float& s : spawned)
            Animate(s, 1);
    });
    Tween o = Animate(other, 10);
    w.Step(16);
    EXPECT_FALSE(o.IsActive());
    EXPECT_NEAR(other, 14.f / 6, kTolerance); // killed before its 15th step
    EXPECT_EQ(ActiveCount(), spawned.size());
    // The new tweens took their first step in frame 16, so 29 more make 30, half of their second.
    // Checking both the first and the last shows that they all started together.
    w.Step(29); // 30 steps since they were started
    EXPECT_NEAR(spawned.front(), 0.5f, kTolerance);
    EXPECT_NEAR(spawned.back(), 0.5f, kTolerance);
}

TEST_F(TweenTest, ATweenStopsSilentlyWhenItsTargetOrOwnerIsDestroyed) {
    auto material = std::make_unique<engine::Material>();
    Tween fade = engine::DOColor(world, *material, {1, 0, 0, 1}, 1);
    auto& mover = w.Create("mover");
    engine::Transform& transform = mover.GetTransform();
    // The lambdas hold a raw reference to the transform. TweenTarget pairs the key with the object
    // that owns it, which is how the tween learns that the object is gone.
    Tween move = Tweens::To<glm::vec3>(
        world, [&transform] { return transform.localPosition; },
        [&transform](glm::vec3 p) { transform.localPosition = p; }, glm::vec3(1, 2, 3), 1.f,
        engine::TweenTarget(&transform, mover));
    w.Step(10);
    EXPECT_GT(transform.localPosition.y, 0);

    material.reset();
    world.DestroyImmediate(mover);
    // The handles are dead as soon as the targets are, without a frame in between.
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    w.Step(10); // a write into the freed material or transform would trip the address sanitizer
    // Completing would normally write the end value. Here it must do nothing, because the
    // reference held by the setter no longer points to anything.
    fade.Complete();
    move.Complete();
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(TweenTest, MaterialTweensAnimateTheirPropertyAndDieWithKillByMaterial) {
    engine::Material material; // "_Color" unset reads white
    material.SetFloat("_Glossiness", 0.2f);
    engine::DOColor(world, material, {1, 0, 0, 0}, 1).SetEase(Ease::Linear);
    // Both tweens use the material itself as their key although they animate different properties,
    // so the Kill below counts 2.
    engine::DOFloat(world, material, 1, "_Glossiness", 1).SetEase(Ease::Linear);
    w.Step(30);
    const engine::Color half = material.color();
    EXPECT_NEAR(half.r, 1, kTolerance);
    EXPECT_NEAR(half.g, 0.5f, kTolerance);
    EXPECT_NEAR(half.a, 0.5f, kTolerance);
    // Half way from 0.2 to 1.
    EXPECT_NEAR(material.GetFloat("_Glossiness"), 0.6f, kTolerance);

    EXPECT_EQ(Tweens::Kill(world, &material, true), 2);
    EXPECT_EQ(material.color(), engine::Color(1, 0, 0, 0));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 1);
}

TEST(TweenTimeTest, ScaledTweensFollowTheTimeScaleUnscaledOnesDoNot) {
    struct Case {
        bool unscaled;
        float timeScale;
        float expected; // after half a second of frames
    };
    // 30 frames at a time scale of 0.5 are a quarter of a second, so 2.5 of 10. A scale of 0
    // freezes the tween, while unscaled ones reach 5 either way.
    for (const Case c : {Case{false, 0.5f, 2.5f}, {false, 0, 0}, {true, 0.5f, 5}, {true, 0, 5}}) {
        HeadlessWorld w;
        w.world->GetTime().timeScale = c.timeScale;
        float value = 0;
        Animate(*w.world, value, 10).SetUnscaledTime(c.unscaled);
        w.Step(30);
        EXPECT_NEAR(value, c.expected, kTolerance) << c.unscaled << " " << c.timeScale;
    }
}

TEST_F(TweenTest, EveryValueTypeInterpolatesAndLandsExactlyOnItsEnd) {
    glm::vec2 v2(0.f);
    glm::vec3 v3(0.f);
    glm::quat q(1, 0, 0, 0);
    engine::Color color(0, 0, 0, 0);
    const glm::vec3 up(0, 1, 0);
    const glm::quat turned = glm::angleAxis(std::numbers::pi_v<float> / 2, up);
    auto linear = [](Tween t) { t.SetEase(Ease::Linear); };
    linear(Tweens::To<glm::vec2>(
        world, [&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(2, 4), 1.f, &v2));
    linear(Tweens::To<glm::vec3>(
        world, [&] { return v3; }, [&](glm::vec3 v) { v3 = v; }, glm::vec3(2, 4, 6), 1.f, &v3));
    linear(Tweens::To<glm::quat>(
        world, [&] { return q; }, [&](glm::quat v) { q = v; }, turned, 1.f, &q));
    linear(Tweens::To<engine::Color>(
        world, [&] { return color; }, [&](engine::Color v) { color = v; }, engine::Color(1, 1, 1, 1), 1.f,
        &color));
    w.Step(30);
    EXPECT_NEAR(v2.y, 2, kTolerance);
    EXPECT_NEAR(v3.z, 3, kTolerance);
    const glm::quat halfTurn = glm::angleAxis(std::numbers::pi_v<float> / 4, up);
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared. The expected rotation is half of the quarter turn, 45 degrees.
    EXPECT_NEAR(glm::abs(glm::dot(q, halfTurn)), 1, kTolerance);
    EXPECT_NEAR(color.g, 0.5f, kTolerance);
    w.Step(31);
    // Exact equality, for the rotation too: the last write has to be the end value itself and not
    // an interpolation that comes close to it.
    EXPECT_EQ(v2, glm::vec2(2, 4));
    EXPECT_EQ(v3, glm::vec3(2, 4, 6));
    EXPECT_EQ(q, turned);
    EXPECT_EQ(color, engine::Color(1, 1, 1, 1));
}

TEST_F(TweenTest, ATweenWithoutASetterIsRefusedAndLogged) {
    std::vector<std::string> lines;
    // The sink holds lines by reference and so has to be replaced before the test returns. Each
    // line is copied into a string because a string_view does not own its text.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    testing_support::ExpectedLogErrors expected{"a tween needs both a getter and a setter"};
    const Tween t = Tweens::To<float>(
        world, [&] { return value; }, nullptr, 1.f, 1.f, &value);
    engine::Log::SetSink({});
    // The caller still gets a handle, an inactive one, so code that chains setters onto a refused
    // tween can go on.
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
