// Sequences resume at their exact points of the frame, on the right clock, and stop with their object.
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "support/engine/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;
using testing_support::HeadlessWorld;

namespace {

// Each entry joins a step's name to the frame number it ran in, so one list shows both order and
// timing.
struct Journal : engine::Component {
    std::vector<std::string> calls;
    void OnUpdate() override { calls.push_back("update" + std::to_string(GetTime().frameCount)); }
    void OnLateUpdate() override { calls.push_back("late" + std::to_string(GetTime().frameCount)); }
    void Note(const std::string& what) { calls.push_back(what + std::to_string(GetTime().frameCount)); }
};

// Each coroutine body holds one as a local, so the count rises once per coroutine frame, whether
// the body ran to its end or was destroyed while waiting.
struct Sentinel { // counts destructions of coroutine locals
    int* destroyed;
    ~Sentinel() { ++*destroyed; }
};

// The sequence keeps only a reference to the journal, so the component has to outlive it.
engine::Coroutine FramesAndEnd(Journal& j) {
    j.Note("begin");
    co_await engine::WaitForNextFrame{};
    j.Note("next");
    co_await engine::WaitForEndOfFrame{};
    j.Note("end");
}

TEST(CoroutineTest, ResumesAfterUpdateAndAtTheEndOfTheFrame) {
    HeadlessWorld w;
    auto& j = w.Create("j").AddComponent<Journal>();
    // Moves the clock to frame 1; the clear below then drops what that frame logged.
    w.Step();
    j.calls.clear();
    j.StartCoroutine(FramesAndEnd(j));
    w.Step();
    // "begin1" shows that the body runs up to its first wait inside StartCoroutine, before another
    // step. In frame 2 it resumes between update and late update, then once more after late
    // update.
    EXPECT_THAT(j.calls, ElementsAre("begin1", "update2", "next2", "late2", "end2"));
}

engine::Coroutine Timed(Journal& j, double seconds, bool real) {
    if (real)
        co_await engine::WaitForSecondsRealtime{seconds};
    else
        co_await engine::WaitForSeconds{seconds};
    j.Note("done");
}

TEST(CoroutineTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    struct Case {
        bool real;
        float timeScale;
        // The frame in which the wait ends, or -1 when it must not end within the run.
        long long expectedFrame;
    };
    // One second takes 60 steps, so a wait begun in frame 1 ends in frame 61. At half scale the
    // scaled clock needs 120 steps, giving 121, and at scale zero it stands still.
    for (const Case c :
         {Case{false, 1.f, 61}, Case{false, 0.5f, 121}, Case{true, 0.5f, 61}, Case{false, 0.f, -1}}) {
        HeadlessWorld w;
        auto& j = w.Create("j").AddComponent<Journal>();
        w.world->GetTime().timeScale = c.timeScale;
        w.Step(); // frame 1
        j.calls.clear();
        j.StartCoroutine(Timed(j, 1.0, c.real));
        // Runs to frame 201, well past the latest expected end at 121.
        w.Step(200);
        std::vector<std::string> done;
        // The journal also holds 200 frames of update entries, so only those starting with "done"
        // are kept.
        for (const auto& call : j.calls)
            if (call.rfind("done", 0) == 0) done.push_back(call);
        if (c.expectedFrame < 0) {
            EXPECT_TRUE(done.empty());
        } else {
            EXPECT_THAT(done, ElementsAre("done" + std::to_string(c.expectedFrame)))
                << c.real << " " << c.timeScale;
        }
    }
}

engine::Coroutine Inner(Journal& j, int* destroyed) {
    Sentinel s{destroyed};
    j.Note("inner");
    co_await engine::WaitForNextFrame{};
    j.Note("inner-done");
}

engine::Coroutine Outer(Journal& j, int* destroyed) {
    Sentinel s{destroyed};
    // The parent stays suspended here until the inner body has finished, then goes on in that same
    // frame.
    co_await Inner(j, destroyed);
    j.Note("outer-after");
    co_await engine::WaitForNextFrame{};
    j.Note("outer-done");
}

TEST(CoroutineTest, NestedSequenceRunsToItsEndBeforeTheParentGoesOn) {
    HeadlessWorld w;
    auto& j = w.Create("j").AddComponent<Journal>();
    int destroyed = 0;
    j.StartCoroutine(Outer(j, &destroyed));
    w.Step(3);
    std::vector<std::string> sequence;
    // Matches anywhere in the entry, so a noted name containing "late" or "update" would be lost
    // as well.
    for (const auto& call : j.calls)
        if (call.find("update") == std::string::npos && call.find("late") == std::string::npos)
            sequence.push_back(call);
    // Started before the first step, hence frame 0. Frame 1 ends the inner body and resumes the
    // parent without a frame between them; frame 2 ends the parent.
    EXPECT_THAT(sequence, ElementsAre("inner0", "inner-done1", "outer-after1", "outer-done2"));
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(w.world->Coroutines().Count(), 0u);
}

TEST(CoroutineTest, HidingOrDestroyingTheObjectStopsAndFreesTheSequence) {
    for (const bool destroy : {false, true}) {
        HeadlessWorld w;
        auto& object = w.Create("j");
        auto& j = object.AddComponent<Journal>();
        int destroyed = 0;
        j.StartCoroutine(Outer(j, &destroyed));
        // Outer is already waiting inside Inner, yet the nested pair counts as one sequence.
        EXPECT_EQ(w.world->Coroutines().Count(), 1u);
        if (destroy)
            w.world->DestroyImmediate(object);
        else
            object.SetActive(false);
        EXPECT_EQ(destroyed, 2) << "both frames' locals are gone";
        EXPECT_EQ(w.world->Coroutines().Count(), 0u);
        if (!destroy) {
            object.SetActive(true);
            w.Step(3);
            // Frame 1 is where the inner wait would have ended, so its absence shows that
            // reactivating the object does not revive the stopped sequence.
            EXPECT_THAT(j.calls, testing::Not(testing::Contains("inner-done1")));
            EXPECT_EQ(j.StartCoroutine(Outer(j, &destroyed)).value != 0, true);
        }
    }
}

engine::Coroutine HidesItself(Journal& j) {
    co_await engine::WaitForNextFrame{};
    j.GetObject().SetActive(false); // stops this very sequence while it runs
    j.Note("after-hide");
    co_await engine::WaitForNextFrame{};
    j.Note("never");
}

TEST(CoroutineTest, SequenceStoppedFromInsideFinishesItsStepThenEnds) {
    HeadlessWorld w;
    auto& j = w.Create("j").AddComponent<Journal>();
    j.StartCoroutine(HidesItself(j));
    w.Step(3);
    // Code after the hide still runs up to the next wait, and that wait is never resumed.
    EXPECT_THAT(j.calls, testing::Contains("after-hide1"));
    EXPECT_THAT(j.calls, testing::Not(testing::Contains("never2")));
    EXPECT_EQ(w.world->Coroutines().Count(), 0u);
}

TEST(CoroutineTest, StartOnAHiddenObjectIsRefused) {
    HeadlessWorld w;
    auto& object = w.Create("j");
    auto& j = object.AddComponent<Journal>();
    object.SetActive(false);
    EXPECT_FALSE(j.StartCoroutine(FramesAndEnd(j)));
    // The coroutine object was built before the refusal, but "begin" is missing: calling the
    // function alone does not run its body.
    EXPECT_TRUE(j.calls.empty());
}

} // namespace
