// Sequences: where appended, joined and inserted items and callbacks land on the timeline, how
// loops replay it, how kills and completions end it, and that it refuses what it cannot hold.
#include "engine/tween/Sequence.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <string>
#include <vector>

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
namespace Tweens = engine::Tweens;

namespace {

// Builds sequences on a world stepped by hand and compares the animated values and a log of
// callbacks with frame numbers. A Rig supplies the tweens, the log markers and the stepping;
// frames have to go through its Run, because the markers stamp entries with the counter that Run
// advances. Three table driven suites cover the timeline, loops and completion, and single tests
// cover nesting, easing, kills, refused items and targets. Expectations are written in frames of a
// sixteenth of a second, so 0.25 s is 4 frames.
constexpr float kStep = 1.f / 16; // exact in binary, so items land exactly on frames
constexpr float kTolerance = 1e-5f;

// A world stepped by kStep, three values to animate and a log of callbacks with their frame.
struct Rig {
    // Must stay the first member: the reference below it is bound from it during initialisation.
    testing_support::HeadlessWorld w;
    engine::World& world = *w.world;
    std::array<float, 3> values{}; // a, b, c
    // Aliases into the array, so a tween can write one value by name while Record copies all three
    // at once.
    float& a = values[0];
    float& b = values[1];
    float& c = values[2];
    std::vector<std::string> log;
    int frame = 0;

    // A linear tween of `v` from its value at the first play to `end`.
    Tween To(float& v, float duration, float end = 1) {
        // The tween reads and writes `v` by reference, so `v` must outlive it. The address of `v`
        // is also its target, the key that Kill and Complete search by.
        return Tweens::To<float>(
                   world, [&v] { return v; }, [&v](float x) { v = x; }, end, duration, &v)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Mark(const std::string& name) {
        // The name is copied, but the frame is read when the callback runs, not when the marker is
        // made.
        return [this, name] { log.push_back(name + "@" + std::to_string(frame)); };
    }
    Sequence Make() { return Tweens::CreateSequence(world); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the world runs, so a callback in the first frame logs 1, and 0 means
            // it ran before any frame.
            ++frame;
            world.RunFrame(kStep, world.GetTime().realtimeSinceStartup + kStep);
        }
    }
    // The values after each of `frames` frames; entry 0 is before the first.
    std::vector<std::array<float, 3>> Record(int frames) {
        // Seeded with the current values, which makes the index into the history equal to the
        // number of frames run.
        std::vector<std::array<float, 3>> history{values};
        for (int i = 0; i < frames; ++i) {
            Run(1);
            history.push_back(values);
        }
        return history;
    }
};

// Collects warnings while alive.
struct Warnings {
    Warnings() {
        // The sink holds a pointer to this object, so the destructor has to take it out again
        // before later log lines would write into a dead vector.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~Warnings() { engine::Log::SetSink({}); }
    std::vector<std::string> lines;
};

// ---- the timeline ----

struct Span {
    // Counted in frames from the first play of the sequence, any delay included.
    int start = -1; // frames; -1: not animated
    int end = -1;
};

struct TimelineCase {
    const char* name;
    std::function<void(Rig&, Sequence&)> build;
    std::array<Span, 3> spans; // of a, b, c
    std::vector<std::string> calls;
};
// GoogleTest finds this by argument lookup and prints the case name for a parameter instead of its
// raw bytes.
void PrintTo(const TimelineCase& c, std::ostream* os) {
    *os << c.name;
}

class SequenceTimelineTest : public testing::TestWithParam<TimelineCase> {
protected:
    Rig rig;
};

TEST_P(SequenceTimelineTest, ItemsPlayOverTheirSpansAndCallbacksRunInOrder) {
    const TimelineCase& c = GetParam();
    Sequence s = rig.Make();
    c.build(rig, s);
    // Added after the case has built its timeline, so each expected call list ends with "done" and
    // the frame of the end.
    s.OnComplete(rig.Mark("done"));
    // The longest case ends at frame 20; the frames after it would show a callback running twice
    // or a value moving on.
    const auto history = rig.Record(24); // past every case's end
    for (std::size_t i = 0; i < c.spans.size(); ++i) {
        const Span span = c.spans[i];
        SCOPED_TRACE(testing::Message() << "value " << i);
        // A value without a span belongs to no tween in the case and must still be 0 at the end.
        if (span.start < 0) {
            EXPECT_EQ(history.back()[i], 0.f);
            continue;
        }
        // Times pass through a float share of the timeline: near, not always exact, inside it.
        EXPECT_NEAR(history[span.start][i], 0.f, kTolerance) << "not started early";
        // Linear tweens make this exact enough to check: a span of 8 to 12 must read 0.5 at frame
        // 10.
        EXPECT_NEAR(history[(span.start + span.end) / 2][i], 0.5f, kTolerance) << "half way at the middle";
        EXPECT_LT(history[span.end - 1][i], 1.f) << "not ended early";
        EXPECT_NEAR(history[span.end][i], 1.f, kTolerance) << "on the end at the end";
        // No tolerance here: once the sequence is over the value must be the end itself, not a
        // rounded neighbour.
        EXPECT_EQ(history.back()[i], 1.f);
    }
    EXPECT_EQ(rig.log, c.calls);
    EXPECT_FALSE(s.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceTimelineTest,
    testing::Values(
        TimelineCase{"AppendThenJoin",
                     [](Rig& r, Sequence& s) {
                         // Join starts with the item added last, not at the end of the timeline: c
                         // starts with b at frame 8, runs 8 frames, and outlasts b, so the
                         // sequence ends at 16.
                         s.Append(r.To(r.a, 0.5f)).Append(r.To(r.b, 0.25f)).Join(r.To(r.c, 0.5f));
                     },
                     {Span{0, 8}, {8, 12}, {8, 16}},
                     {"done@16"}},
        TimelineCase{"InsertAndJoinTheInserted",
                     [](Rig& r, Sequence& s) {
                         // Insert places b at 0.5 s, leaving a gap after a. Join then follows the
                         // inserted item: c starts at frame 8 as well, not at 4 or 12.
                         s.Append(r.To(r.a, 0.25f)).Insert(0.5f, r.To(r.b, 0.25f)).Join(r.To(r.c, 0.5f));
                     },
                     {Span{0, 4}, {8, 12}, {8, 16}},
                     {"done@16"}},
        TimelineCase{"IntervalsAppendedAndPrepended",
                     [](Rig& r, Sequence& s) {
                         // The order of calls matters: a is appended at frame 4, the prepended
                         // interval pushes it to 8, and b is appended after the shifted end at 12.
                         s.AppendInterval(0.25f)
                             .Append(r.To(r.a, 0.25f))
                             .PrependInterval(0.25f)
                             .Append(r.To(r.b, 0.5f));
                     },
                     {Span{8, 12}, {12, 20}, {}},
                     {"done@20"}},
        TimelineCase{"TrailingIntervalDelaysTheEnd",
                     [](Rig& r, Sequence& s) {
                         // The interval keeps its 8 frames although nothing follows it but a
                         // callback, which lands at 4 + 8 = 12, before "done" of the same frame.
                         s.Append(r.To(r.a, 0.25f)).AppendInterval(0.5f).AppendCallback(r.Mark("after"));
                     },
                     {Span{0, 4}, {}, {}},
                     {"after@12", "done@12"}},
        TimelineCase{"CallbacksAppendedAndInserted",
                     [](Rig& r, Sequence& s) {
                         // Inserted callbacks take absolute times and leave the end alone: 0.125 s
                         // is frame 2. The one at time 0 runs within the first frame, hence
                         // "first@1".
                         s.Append(r.To(r.a, 0.25f))
                             .AppendCallback(r.Mark("a ended"))
                             .AppendInterval(0.25f)
                             .InsertCallback(0.125f, r.Mark("early"))
                             .AppendCallback(r.Mark("last"))
                             .InsertCallback(0, r.Mark("first"));
                     },
                     {Span{0, 4}, {}, {}},
                     {"first@1", "early@2", "a ended@4", "last@8", "done@8"}},
        TimelineCase{"CallbacksPassedInOneFrameRunInTimelineOrder",
                     [](Rig& r, Sequence& s) {
                         // All three times are below 0.0625 s, so one frame passes them together.
                         // They must run by time, not in the order they were added.
                         s.Append(r.To(r.a, 0.25f))
                             .InsertCallback(0.04f, r.Mark("2"))
                             .InsertCallback(0.01f, r.Mark("1"))
                             .InsertCallback(0.05f, r.Mark("3"));
                     },
                     {Span{0, 4}, {}, {}},
                     {"1@1", "2@1", "3@1", "done@4"}},
        TimelineCase{"ACallbackAtATweensEndSeesItFinished",
                     [](Rig& r, Sequence& s) {
                         // Tween and callback meet at 0.25 s. The tween has to write its end
                         // before the callback reads it; `std::to_string` gives six decimals.
                         s.Append(r.To(r.a, 0.25f)).AppendCallback([&r] {
                             r.log.push_back("a=" + std::to_string(r.a));
                         });
                     },
                     {Span{0, 4}, {}, {}},
                     {"a=1.000000", "done@4"}},
        TimelineCase{"AChildsOnCompleteRunsAtItsEnd",
                     [](Rig& r, Sequence& s) {
                         // A child keeps its own completion callback, run at frame 4 while the
                         // sequence goes on to 8.
                         s.Append(r.To(r.a, 0.25f).OnComplete(r.Mark("a"))).Append(r.To(r.b, 0.25f));
                     },
                     {Span{0, 4}, {4, 8}, {}},
                     {"a@4", "done@8"}},
        TimelineCase{"DelaysOfChildrenAndOfTheSequenceCount",
                     [](Rig& r, Sequence& s) {
                         // The sequence waits 4 frames, then the child's own delay takes 4 more of
                         // the timeline, so a starts at 8 and b follows its end at 12.
                         s.Append(r.To(r.a, 0.25f).SetDelay(0.25f)).Append(r.To(r.b, 0.25f)).SetDelay(0.25f);
                     },
                     {Span{8, 12}, {12, 16}, {}},
                     {"done@16"}},
        TimelineCase{"SettingsOfAChildMadeAfterItWasAppendedCount",
                     [](Rig& r, Sequence& s) {
                         // Appending must not freeze the child's length. With two loops set
                         // afterwards a takes 8 frames instead of 4, which moves b from frame 4 to
                         // 8.
                         Tween twice = r.To(r.a, 0.25f);
                         s.Append(twice).Append(r.To(r.b, 0.25f));
                         twice.SetLoops(2);
                     },
                     {Span{4, 8}, {8, 12}, {}}, // a's second play, from its start again, is over frames 4..8
                     {"done@12"}},
        TimelineCase{
            "NestedSequences",
            [](Rig& r, Sequence& s) {
                // The inner sequence takes its full 8 frames as one item. Its closing callback and
                // the outer one share frame 12, and the inner one goes first.
                Sequence inner = r.Make();
                inner.Append(r.To(r.b, 0.25f)).Append(r.To(r.c, 0.25f)).AppendCallback(r.Mark("inner"));
                s.Append(r.To(r.a, 0.25f)).Append(inner).AppendCallback(r.Mark("after"));
            },
            {Span{0, 4}, {4, 8}, {8, 12}},
            {"inner@12", "after@12", "done@12"}}),
    [](const testing::TestParamInfo<TimelineCase>& p) { return std::string(p.param.name); });

// ---- loops ----

struct LoopCase {
    LoopType type;
    // The frame is kept as a float beside the two values so that a sample fits one array; it is
    // cast back before use.
    std::vector<std::array<float, 3>> samples; // frame, a, b
    std::vector<std::string> calls;
};
const char* LoopName(LoopType type) {
    return type == LoopType::Restart ? "Restart" : "Yoyo";
}
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << LoopName(c.type);
}

class SequenceLoopTest : public testing::TestWithParam<LoopCase> {
protected:
    Rig rig;
};

TEST_P(SequenceLoopTest, LoopsReplayTheWholeTimeline) {
    const LoopCase& c = GetParam();
    Sequence s = rig.Make();
    // One play lasts 8 frames with the tick at frame 2. Restart repeats it at 8 + 2 = 10, while
    // Yoyo passes it backward at 16 - 2 = 14.
    s.Append(rig.To(rig.a, 0.25f))
        .Append(rig.To(rig.b, 0.25f))
        .InsertCallback(0.125f, rig.Mark("tick"))
        .SetLoops(2, c.type)
        .OnComplete(rig.Mark("done"));
    for (const auto& sample : c.samples) {
        // Samples name absolute frames, so only the difference is run: from 4 to 7 that is 3
        // frames. They must be listed in ascending order.
        rig.Run(static_cast<int>(sample[0]) - rig.frame);
        EXPECT_NEAR(rig.a, sample[1], kTolerance) << "frame " << sample[0];
        EXPECT_NEAR(rig.b, sample[2], kTolerance) << "frame " << sample[0];
    }
    // Runs past the end at frame 16, where an extra loop or a second "done" would show in the log.
    rig.Run(8);
    EXPECT_EQ(rig.log, c.calls);
    EXPECT_FALSE(s.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceLoopTest,
    testing::Values(
        // The second play starts over from the start state (shown on the frame it begins): b back at 0
        // while a plays again.
        LoopCase{LoopType::Restart,
                 {{4, 1, 0}, {7, 1, 0.75f}, {8, 0, 0}, {10, 0.5f, 0}, {12, 1, 0}, {14, 1, 0.5f}, {16, 1, 1}},
                 {"tick@2", "tick@10", "done@16"}},
        // The second play runs the timeline backward: b unwinds first, then a; it ends on the start.
        LoopCase{LoopType::Yoyo,
                 {{4, 1, 0}, {8, 1, 1}, {10, 1, 0.5f}, {12, 1, 0}, {14, 0.5f, 0}, {16, 0, 0}},
                 {"tick@2", "tick@14", "done@16"}}),
    [](const testing::TestParamInfo<LoopCase>& p) { return std::string(LoopName(p.param.type)); });

class SequenceTest : public testing::Test {
protected:
    Rig rig;
};

// Both levels last 8 frames. The outer loop plays backward from frame 8 to 16, so frame 10 mirrors
// 6, frame 14 mirrors 2, and the callback at 4 comes again at 12.
TEST_F(SequenceTest, ANestedSequenceReplaysWithItsParentsLoops) {
    Sequence inner = rig.Make();
    inner.Append(rig.To(rig.a, 0.25f)).AppendCallback(rig.Mark("between")).Append(rig.To(rig.b, 0.25f));
    Sequence outer = rig.Make();
    outer.Append(inner).SetLoops(2, LoopType::Yoyo);
    const auto history = rig.Record(20);
    const std::array<float, 3> expected[] = {
        {0.5f, 0, 0}, {1, 0.5f, 0}, {1, 0.5f, 0}, {0.5f, 0, 0}, {0, 0, 0}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Sampled at frames 2, 6, 10, 14 and 18. The third value is not animated here, so two are
        // compared.
        for (std::size_t v = 0; v < 2; ++v)
            EXPECT_NEAR(history[2 + 4 * i][v], expected[i][v], kTolerance)
                << "frame " << 2 + 4 * i << " value " << v;
    }
    EXPECT_EQ(rig.log, (std::vector<std::string>{"between@4", "between@12"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, TheSequencesEaseBendsItsWholeTimeline) {
    Sequence s = rig.Make();
    // The ease bends the position on the 16 frame timeline, not each child. Frame 12 gives 0.75
    // squared, or frame 9 of the timeline, one frame into the eight of b: 0.125.
    s.Append(rig.To(rig.a, 0.5f)).Append(rig.To(rig.b, 0.5f)).SetEase(Ease::InQuad);
    rig.Run(8); // half the time is a quarter of the timeline
    EXPECT_NEAR(rig.a, 0.5f, kTolerance);
    EXPECT_EQ(rig.b, 0);
    rig.Run(4); // three quarters of the time: 0.5625 of the timeline
    EXPECT_NEAR(rig.b, 0.125f, kTolerance);
}

TEST_F(SequenceTest, AnEndlessLoopRunsUntilKilledAndAKillLeavesEverythingWhereItIs) {
    Tween a = rig.To(rig.a, 0.25f);
    Sequence s = rig.Make();
    s.Append(a)
        .Append(rig.To(rig.b, 0.25f))
        .AppendCallback(rig.Mark("loop"))
        .SetLoops(-1)
        .OnComplete(rig.Mark("done"));
    // The callback closes the loops at frames 8, 16, 24, 32 and 40. Frame 46 is 6 into the sixth,
    // halfway through b's frames 4 to 8.
    rig.Run(8 * 5 + 6); // five loops and a bit
    EXPECT_EQ(rig.log.size(), 5u);
    EXPECT_NEAR(rig.b, 0.5f, kTolerance);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_TRUE(a.IsActive()) << "a child lives while its sequence runs";

    s.Kill();
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(a.IsActive()) << "and dies with it";
    rig.Run(16);
    EXPECT_EQ(rig.a, 1);
    EXPECT_NEAR(rig.b, 0.5f, kTolerance);
    EXPECT_EQ(rig.log.size(), 5u) << "no more callbacks, no OnComplete";
    // Killed tweens must also leave the manager's count, children included.
    EXPECT_EQ(engine::TweenManager::Of(rig.world).ActiveCount(), 0u);
}

// ---- completing ----

struct CompleteCase {
    const char* name;
    // Passed to SetLoops as it is; -1 is endless, where completing can only finish the loop in
    // progress.
    int loops;
    int framesBefore;
    bool fromItsOwnCallback; // the callback "2" completes the sequence
    std::vector<std::string> calls;
};
void PrintTo(const CompleteCase& c, std::ostream* os) {
    *os << c.name;
}

class SequenceCompleteTest : public testing::TestWithParam<CompleteCase> {
protected:
    Rig rig;
};

TEST_P(SequenceCompleteTest, CompletingPutsEveryItemAtItsEndAndRunsWhatIsAheadOnceInOrder) {
    const CompleteCase& c = GetParam();
    Sequence s = rig.Make();
    s.Append(rig.To(rig.a, 0.25f))
        .InsertCallback(0.0625f, rig.Mark("1"))
        .AppendCallback([&] {
            // Makes the marker and calls it at once, so the entry is logged before the sequence
            // may complete itself in the next line.
            rig.Mark("2")();
            // Completes the sequence while it is still running its callbacks. "3" and "done" then
            // follow in frame 4, and "2" must not run again.
            if (c.fromItsOwnCallback) s.Complete();
        })
        .Append(rig.To(rig.b, 0.25f))
        .AppendCallback(rig.Mark("3"))
        .SetLoops(c.loops)
        .OnComplete(rig.Mark("done"));
    rig.Run(c.framesBefore);
    // In the case that completed itself in frame 4 this call meets a finished sequence and must
    // add nothing to the log.
    s.Complete();
    EXPECT_EQ(rig.a, 1);
    EXPECT_EQ(rig.b, 1);
    EXPECT_FALSE(s.IsActive());
    // Completing again, and the frames after it, must neither repeat a callback nor move a value.
    s.Complete();
    rig.Run(20);
    EXPECT_EQ(rig.log, c.calls);
}

// Completing runs only what is still ahead. At frame 6 with two loops, "1" and "2" of the first
// play are past, so "3" comes first and then the whole second play, all stamped 6. The endless
// case at frame 12 is 4 frames into its second loop, so only "3" and "done" are left.
INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceCompleteTest,
    testing::Values(CompleteCase{"BeforeItStarts", 1, 0, false, {"1@0", "2@0", "3@0", "done@0"}},
                    CompleteCase{"HalfWay", 1, 6, false, {"1@1", "2@4", "3@6", "done@6"}},
                    CompleteCase{"FromItsOwnCallback", 1, 6, true, {"1@1", "2@4", "3@4", "done@4"}},
                    CompleteCase{
                        "WithLoopsLeft", 2, 6, false, {"1@1", "2@4", "3@6", "1@6", "2@6", "3@6", "done@6"}},
                    CompleteCase{"EndlessInItsSecondLoop",
                                 -1,
                                 12,
                                 false,
                                 {"1@1", "2@4", "3@8", "1@9", "2@12", "3@12", "done@12"}}),
    [](const testing::TestParamInfo<CompleteCase>& p) { return std::string(p.param.name); });

// ---- what it takes in ----

TEST_F(SequenceTest, AdditionsAfterItStartedAreIgnoredWithOneWarning) {
    Warnings warnings;
    Sequence s = rig.Make();
    s.Append(rig.To(rig.a, 0.25f));
    // One frame is enough to start the sequence, and from then on its timeline is closed.
    rig.Run(1);
    Tween late = rig.To(rig.b, 0.25f);
    // Three refused additions, but a sequence warns once. Had the interval of 5 s been taken, the
    // sequence would still be active at frame 5.
    s.Append(late).AppendCallback(rig.Mark("late")).AppendInterval(5);
    EXPECT_EQ(warnings.lines.size(), 1u);
    // The sequence ends at frame 4. The refused tween was made after frame 1, so its own 4 frames
    // end at 5.
    rig.Run(4);
    EXPECT_FALSE(s.IsActive()) << "its timeline kept its length";
    EXPECT_TRUE(rig.log.empty());
    EXPECT_EQ(rig.b, 1) << "the tween refused runs on its own";
    EXPECT_FALSE(late.IsActive());
}

TEST_F(SequenceTest, ItRefusesTweensItCannotHold) {
    Warnings warnings;
    Sequence outer = rig.Make();
    Sequence inner = rig.Make();
    Tween taken = rig.To(rig.a, 0.25f);
    inner.Append(taken);
    outer.Append(inner);

    Sequence other = rig.Make();
    other.Append(taken);   // already in a sequence
    // The outer sequence already holds the inner one, so accepting this would close a cycle, one
    // level deeper than the direct case on the next line.
    inner.Append(outer);   // would hold itself
    outer.Append(outer);   // itself
    other.Append(Tween{}); // dead: silently nothing
    EXPECT_EQ(warnings.lines.size(), 3u) << "one line for each sequence refusing";

    // Four frames cover the 0.25 s tween nested two levels down, which plays once although a
    // second sequence asked for it.
    rig.Run(4);
    EXPECT_EQ(rig.a, 1);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(other.IsActive()) << "empty, so done at its first pass";
}

TEST_F(SequenceTest, ASequenceWithNothingButADelayCallsOnCompleteAfterIt) {
    // No handle is kept: the world keeps the sequence going. The delay of 0.5 s is 8 frames, and
    // four more would show a second call.
    rig.Make().SetDelay(0.5f).OnComplete(rig.Mark("done"));
    rig.Run(12);
    EXPECT_EQ(rig.log, std::vector<std::string>{"done@8"});
}

// ---- by target, and targets going away ----

TEST_F(SequenceTest, KillByTargetReachesASequenceByItsKeyButNotItsChildren) {
    // Only the address serves as a key; the number stored there plays no part.
    const int key = 0;
    Sequence s = rig.Make();
    s.Append(rig.To(rig.a, 0.25f)).Append(rig.To(rig.b, 0.25f)).SetTarget(&key).OnComplete(rig.Mark("done"));
    rig.Run(2);
    // The child still has `rig.a` as its target, but a sequence's children are not found by
    // target, so nothing is killed.
    EXPECT_EQ(Tweens::Kill(rig.world, &rig.a), 0);
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(Tweens::Complete(rig.world, &key), 1);
    EXPECT_EQ(rig.b, 1);
    EXPECT_EQ(rig.log, std::vector<std::string>{"done@2"});
    // A completed sequence is no longer found by its key, so the count drops from 1 to 0.
    EXPECT_EQ(Tweens::Complete(rig.world, &key), 0);
}

TEST_F(SequenceTest, AChildWhoseObjectIsDestroyedStopsSilentlyAndTheRestPlaysOn) {
    engine::Object& object = rig.w.Create("scaled");
    Sequence s = rig.Make();
    // The scaling takes frames 0 to 4 and a takes 4 to 8, so two loops end at 16. "done@16" proves
    // that the dead child's time stays on the timeline in both.
    s.Append(engine::DOScale(rig.world, object.GetTransform(), 2, 0.25f))
        .Append(rig.To(rig.a, 0.25f))
        .SetLoops(2)
        .OnComplete(rig.Mark("done"));
    rig.Run(2);
    rig.world.DestroyImmediate(object);
    rig.Run(20); // writing into the freed transform would trip the address sanitizer
    EXPECT_EQ(rig.a, 1);
    EXPECT_EQ(rig.log, std::vector<std::string>{"done@16"});
}

// ---- the patterns the game's widgets use ----

TEST_F(SequenceTest, AnIdleBounceRestartsItsPunchEachLoopAndCompletesOnTheStartScale) {
    engine::Transform& t = rig.w.Create("button").GetTransform();
    t.localScale = glm::vec3(1.5f);
    Sequence s = rig.Make();
    // Punch and pause take 8 frames each, so a loop has 16 and its punch ends at frames 8, 24 and
    // 40.
    s.Append(engine::DOPunchScale(rig.world, t, glm::vec3(0.1f), 0.5f, 10, 0.6f))
        .AppendInterval(0.5f)
        .SetLoops(-1);
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
        rig.Run(1);
        widest = std::max(widest, t.localScale.x - 1.5f);
        if (rig.frame % 16 == 8) {
            EXPECT_EQ(t.localScale, glm::vec3(1.5f)) << "each punch ends on the start, frame " << rig.frame;
        }
    }
    EXPECT_GT(widest, 0.05f);
    // Reaches frame 50, which is 2 frames into the fourth loop's punch.
    rig.Run(10); // in the middle of a punch
    EXPECT_NE(t.localScale, glm::vec3(1.5f));
    // The loop is endless, so completing finishes the current one, and a punch's end is its start
    // scale.
    s.Complete();
    EXPECT_EQ(t.localScale, glm::vec3(1.5f));
}

TEST_F(SequenceTest, AStarWaveShrinksAndRegrowsEachLoopFromTheStartScale) {
    std::array<engine::Transform*, 3> stars{};
    Sequence s = rig.Make();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i] = &rig.w.Create("star").GetTransform();
        // Each star starts one frame after the one before it, shrinks for 2 frames and regrows for
        // 8.
        const float at = static_cast<float>(i) * 0.0625f;
        s.Insert(at, engine::DOScale(rig.world, *stars[i], 0, 0.125f));
        s.Insert(at + 0.125f, engine::DOScale(rig.world, *stars[i], 1, 0.5f).SetEase(Ease::OutElastic, 1.3f));
    }
    s.AppendInterval(0.25f).SetLoops(-1);
    // The timeline lasts 1.0 s (the last star regrows until 0.75 s): sixteen frames a loop.
    for (int loop = 0; loop < 3; ++loop) {
        // At frame 2 of a loop the first star has just finished shrinking and the third is only
        // about to start, so its scale is still exactly 1.
        rig.Run(2);
        EXPECT_NEAR(stars[0]->localScale.x, 0, kTolerance) << "the first star shrunk, loop " << loop;
        EXPECT_EQ(stars[2]->localScale, glm::vec3(1)) << "the last one not yet, loop " << loop;
        // Completes the 16 frames, so the next pass begins on a loop boundary with the stars back
        // at full size.
        rig.Run(14);
        for (const engine::Transform* star : stars)
            EXPECT_EQ(star->localScale, glm::vec3(1)) << "loop " << loop;
    }
    // Stops while the stars are still regrowing, so that Complete has a real distance to cover.
    rig.Run(5);
    s.Complete();
    for (const engine::Transform* star : stars)
        EXPECT_EQ(star->localScale, glm::vec3(1));
}

// The two children are not counted on their own: the sequence is one and the free tween of c,
// still running after one frame of its second, is the other.
TEST_F(SequenceTest, ASequenceCountsAsOneRunningTween) {
    Sequence s = rig.Make();
    s.Append(rig.To(rig.a, 0.25f)).Join(rig.To(rig.b, 0.25f));
    rig.To(rig.c, 1);
    rig.Run(1);
    EXPECT_EQ(engine::TweenManager::Of(rig.world).ActiveCount(), 2u);
}

} // namespace
