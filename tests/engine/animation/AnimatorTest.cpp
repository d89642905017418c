// Animators move between states by triggers, booleans and state ends; clips pose children and
// call their events at the right frame.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/LookAtConstraint.h"
#include "support/engine/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;
using testing_support::HeadlessWorld;

namespace {

// Builds one two-state controller and steps a headless world frame by frame, then checks the
// animator's state, the child's pose and the events called. The listener sits on the animator's
// own object and stamps each call with the frame count, so a test proves when an event fired as
// well as that it did. Triggers are set between steps and take effect in the next one. The last
// test leaves animators aside and turns an object towards weighted sources.
struct Listener : engine::Component, engine::AnimationEventReceiver {
    std::vector<std::string> calls;
    void OnAnimationEvent(std::string_view function) override {
        calls.push_back(std::string(function) + "@" + std::to_string(GetTime().frameCount));
    }
};

// Idle loops and has no tracks; Win runs once and moves the child named "arm". The transition to
// Win has an empty `from` and is still taken from Idle, while the way back needs no trigger, only
// the end of the clip.
std::shared_ptr<engine::AnimatorController> MakeController() {
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "Idle";
    idle->loop = true;
    idle->length = 0.5f;
    idle->events = {{.time = 0.26f, .function = "Blink"}};
    auto win = std::make_shared<engine::AnimationClip>();
    win->name = "Win";
    win->length = 1.f;
    win->tracks = {
        {"arm", engine::TransformTrack::Property::LocalPosition, {{0.f, {0, 0, 0}}, {1.f, {0, 2, 0}}}}};
    win->events = {{.time = 0.51f, .function = "Cheer"}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->defaultState = "Idle";
    controller->states = {{.name = "Idle", .clip = idle}, {.name = "Win", .clip = win}};
    controller->transitions = {{.from = "", .to = "Win", .trigger = "Win"},
                               {.from = "Win", .to = "Idle", .onExit = true}};
    return controller;
}

TEST(AnimatorTest, TriggersStateEndsAndEvents) {
    HeadlessWorld w;
    auto& patient = w.Create("patient");
    auto& arm = patient.CreateChild("arm");
    auto& listener = patient.AddComponent<Listener>();
    auto& animator = patient.AddComponent<engine::Animator>();
    animator.controller = MakeController();

    w.Step(60); // one second of a 0.5 s looped idle: two blinks, at 0.26 s and 0.76 s
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // At 60 frames a second 0.26 s is 15.6 frames, so frame 16 is the first past it; one loop of
    // 30 frames later gives 46.
    EXPECT_THAT(listener.calls, ElementsAre("Blink@16", "Blink@46"));
    listener.calls.clear();

    animator.SetTrigger("Win");
    // Frame 61 already advances Win by one step, so after 31 steps the clip is at 31/60 = 0.517 s,
    // just past Cheer at 0.51 s, and the frame count is 60 + 31 = 91.
    w.Step(31);
    EXPECT_EQ(animator.CurrentState(), "Win");
    EXPECT_THAT(listener.calls, ElementsAre("Cheer@91"));
    EXPECT_NEAR(arm.GetTransform().localPosition.y, 1.f, 0.1f);
    w.Step(40); // the win clip ends and goes back to idle by itself
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(arm.GetTransform().localPosition.y, 2.f) << "idle does not animate the arm";
}

TEST(AnimatorTest, PendingTriggersAreASetThatFiringAndResetEmpty) {
    HeadlessWorld w;
    auto& animator = w.Create("patient").AddComponent<engine::Animator>();
    animator.controller = MakeController();
    // Lets the animator enter its default state before any trigger is set.
    w.Step();
    animator.SetTrigger("Other"); // no transition uses it: it waits
    animator.SetTrigger("Win");
    animator.SetTrigger("Win"); // already set
    // One reset undoes both calls above; were triggers counted, one "Win" would be left and the
    // next step would leave Idle.
    animator.ResetTrigger("Win");
    w.Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetTrigger("Win");
    animator.ResetTrigger("Other");
    w.Step();
    EXPECT_EQ(animator.CurrentState(), "Win");
    // Win lasts 60 frames, so 70 steps reach Idle but not the end of a second run: a trigger still
    // pending would show Win here.
    w.Step(70); // back to idle: firing took the trigger
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST(AnimatorTest, PlayJumpsToANormalisedTimeAndUnknownStatesAreRefused) {
    HeadlessWorld w;
    auto& patient = w.Create("patient");
    auto& arm = patient.CreateChild("arm");
    auto& animator = patient.AddComponent<engine::Animator>();
    animator.controller = MakeController();
    // No step follows, so Play itself must enter the state and pose the arm: half of the 1 s clip
    // puts y at 1.
    animator.Play("Win", 0.5f);
    EXPECT_EQ(animator.CurrentState(), "Win");
    EXPECT_FLOAT_EQ(arm.GetTransform().localPosition.y, 1.f);
    animator.Play("Nope");
    EXPECT_EQ(animator.CurrentState(), "Win");
}

TEST(LookAtConstraintTest, AimsForwardAtTheWeightedSources) {
    HeadlessWorld w;
    auto& eye = w.Create("eye");
    auto& a = w.Create("a");
    auto& b = w.Create("b");
    a.GetTransform().localPosition = {2, 0, 5};
    b.GetTransform().localPosition = {-2, 0, 5};
    auto& look = eye.AddComponent<engine::LookAtConstraint>();
    look.AddSource({&a, 1});
    look.AddSource({&b, 1});
    w.Step();
    EXPECT_NEAR(glm::distance(eye.GetTransform().Forward(), glm::vec3(0, 0, 1)), 0.f, 1e-4f);
    // Index 1 is b, the second source added. With its weight at 0 only a counts, and the aim moves
    // from the middle point (0, 0, 5) to (2, 0, 5).
    look.SetSource(1, {&b, 0});
    w.Step();
    EXPECT_NEAR(glm::distance(eye.GetTransform().Forward(), glm::normalize(glm::vec3(2, 0, 5))), 0.f, 1e-4f);
}

} // namespace
