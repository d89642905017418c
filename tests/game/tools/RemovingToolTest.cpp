// The extraction clamp: which teeth it may take, the jaw turn that blocks a pick, the snap, the pull
// against the gum's resistance, the loose tooth's run out and back, the push home and the opening.
#include "game/tools/RemovingTool.h"

#include "../gameplay/ToothFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "game/tools/InputManager.h"
#include "game/tools/SlideArea.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace {

using namespace Tandor::Tools;
using engine::Haptics;
using Tandor::Teeth;

// Any state goes to the state named after each trigger, so the current state shows the last trigger.
std::shared_ptr<engine::AnimatorController> TriggerStates(std::initializer_list<const char*> triggers) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->defaultState = "Start";
    controller->states.emplace_back().name = "Start";
    for (const char* trigger : triggers) {
        controller->states.emplace_back().name = trigger;
        auto& transition = controller->transitions.emplace_back();
        transition.to = trigger;
        transition.trigger = trigger;
    }
    return controller;
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Open to the pick cases' set-up functions.
class RemovingToolTest : public testing::Test {
public:
    // Builds the scene around the clamp first and the clamp itself last, since its states point at
    // the rig, the pivots and the two animators. The constructor ends with one frame, so each test
    // starts with the clamp in "Idle".
    RemovingToolTest() {
        auto& input = w.world->CreateObject("Input");
        input.AddComponent<Tandor::InputControllers::InputManager>();
        slide = &input.AddComponent<Tandor::InputControllers::SlideArea>();
        slide->horizontalOnly = false;
        controller = &w.world->CreateObject("Rig").AddComponent<ToolController>();
        toolPivot = &w.world->CreateObject("ToolPivot"); // at the jaw-turn threshold: no turn
        claw = &w.world->CreateObject("ClawPivot");
        pince = &w.world->CreateObject("Pince");
        // The pull target follows from this axis: forward (0, 0, 1) turns into (0, 1, 0), the
        // point the pull tests measure against.
        pince->GetTransform().localRotation =
            glm::angleAxis(glm::radians(-90.f), glm::vec3(1, 0, 0)); // forward +y
        clampAnimator = &w.world->CreateObject("ClampModel").AddComponent<engine::Animator>();
        clampAnimator->controller = TriggerStates({"Close", "Open"});
        auto& hintObject = w.world->CreateObject("Hint");
        // Hidden at the start, so a visible hint later shows that the clamp switched it on.
        hintObject.SetActive(false);
        hint = &hintObject.AddComponent<engine::Animator>();
        hint->controller = TriggerStates({"MoveUp", "MoveDown", "Complete"});

        auto& tool = w.world->CreateObject("Clamp");
        // Inactive while it is assembled, so the states get their pointers before they first
        // become active.
        tool.SetActive(false);
        idle = &tool.CreateChild("Idle").AddComponent<RemoverTool_Idle>();
        idle->m_clawPivot = claw;
        idle->m_toolPivot = toolPivot;
        idle->m_rayOrigin = w.rayOrigin;
        auto& snap = tool.CreateChild("SnapTooth").AddComponent<RemoverTool_SnapTooth>();
        snap.m_toolController = controller;
        snap.m_clawPivot = claw;
        snap.m_pince = pince;
        snap.m_animator = clampAnimator;
        remove = &tool.CreateChild("RemoveTooth").AddComponent<RemoverTool_RemoveTooth>();
        remove->m_clawPivot = claw;
        remove->m_pince = pince;
        remove->m_tutoAnimator = hint;
        auto& opening = tool.CreateChild("Opening").AddComponent<RemoverTool_Opening>();
        opening.m_toolController = controller;
        opening.m_clawPivot = claw;
        opening.m_animator = clampAnimator;
        clamp = &tool.AddComponent<RemovingTool>();
        clamp->m_toolController = controller;
        tool.SetActive(true);
        w.Step();
    }

    // A tooth the clamp may take. `top` makes it an upper tooth, which is pulled down instead of
    // up.
    Teeth& MarkedTooth(glm::vec3 position, bool top = false) {
        return w.AddTooth(position, [top](Teeth& tooth) {
            tooth.HaveRemoving(true);
            tooth.m_isTopTeeth = top;
        });
    }
    // The finger goes straight to the slide area and carries no position; where the clamp aims is
    // set separately with AimAt.
    void FingerDown() { slide->OnPointerDown({}); }
    void FingerUp() { slide->OnPointerUp({}); }
    // One frame with a vertical drag of `dy` world units.
    void Drag(float dy) {
        // Set before the frame runs, so that this frame applies it. One world unit of drag is 0.1
        // of the stroke.
        slide->pointerDelta = {0, dy};
        w.Step();
    }
    std::string State() const { return std::string(clamp->CurrentStateName()); }
    int Haptic(Haptics::Impact impact) const { return w.platform->GetHaptics().Count(impact); }
    // Points the ray at the tooth, puts the finger down and waits through the snap.
    void Grab(Teeth& tooth) {
        // One frame picks the tooth, and 24 more (0.4 s) outlast the snap. A failed ASSERT leaves
        // this helper but not the calling test, which then goes on with the clamp in the wrong
        // state.
        w.AimAt(tooth.GetTransform().Position());
        FingerDown();
        w.Step();
        ASSERT_EQ(State(), "SnapTooth");
        w.Step(24);
        ASSERT_EQ(State(), "RemoveTooth");
    }
    // Frames without drag until `done` holds (at most a few seconds).
    void StepUntil(const std::function<bool()>& done) {
        // 300 frames are 5 s; the limit keeps a condition that never comes true from hanging the
        // test.
        for (int frame = 0; frame < 300 && !done(); ++frame)
            w.Step();
        ASSERT_TRUE(done());
    }
    bool White(const Teeth& tooth) const { return tooth.material()->color() == engine::Color(1, 1, 1, 1); }

    // The world owns the objects behind the pointers below, so they are valid for as long as it
    // lives.
    testing_support::ToothWorld w;
    Tandor::InputControllers::SlideArea* slide = nullptr;
    ToolController* controller = nullptr;
    engine::Object* toolPivot = nullptr;
    engine::Object* claw = nullptr;
    engine::Object* pince = nullptr;
    engine::Animator* clampAnimator = nullptr;
    engine::Animator* hint = nullptr;
    RemoverTool_Idle* idle = nullptr;
    RemoverTool_RemoveTooth* remove = nullptr;
    RemovingTool* clamp = nullptr;
};

struct PickCase {
    const char* name;
    bool picks;
    // Changes the scene after the ray is aimed and the finger is down, but before the first frame
    // in which the clamp could pick. Each row starts from a tooth that would be taken and alters
    // one thing.
    std::function<void(RemovingToolTest&, Teeth&)> setUp;
};
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class RemovingToolPickTest : public RemovingToolTest, public testing::WithParamInterface<PickCase> {};

TEST_P(RemovingToolPickTest, PicksOnlyAMarkedToothNotYetReplacedNorTakenLast) {
    Teeth& tooth = MarkedTooth({0.1f, -0.2f, 0.4f});
    w.AimAt(tooth.GetTransform().Position());
    FingerDown();
    GetParam().setUp(*this, tooth);
    // Read after the set-up, because the "TakenLast" row sets it there. In that row it is the
    // tooth itself both before and after, so the state check is what decides.
    Teeth* lastBefore = clamp->LastTouchedTeeth.Get();
    // Five frames give a pick time to happen but are far fewer than the snap lasts, so a picked
    // tooth still shows "SnapTooth".
    w.Step(5);
    EXPECT_EQ(State(), GetParam().picks ? "SnapTooth" : "Idle");
    EXPECT_EQ(clamp->LastTouchedTeeth.Get(), GetParam().picks ? &tooth : lastBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RemovingToolPickTest,
    testing::Values(
        PickCase{"MarkedTooth", true, [](RemovingToolTest&, Teeth&) {}},
        PickCase{"NoFingerDown", false, [](RemovingToolTest& fixture, Teeth&) { fixture.FingerUp(); }},
        PickCase{"NotMarked", false, [](RemovingToolTest&, Teeth& tooth) { tooth.HaveRemoving(false); }},
        PickCase{"AlreadyReplaced", false,
                 [](RemovingToolTest&, Teeth& tooth) {
                     tooth.IsReplaced(true);
                     tooth.GetObject().SetTag("teeth"); // only the replaced flag keeps it out
                 }},
        PickCase{"WithoutTheTag", false,
                 [](RemovingToolTest&, Teeth& tooth) { tooth.GetObject().SetTag("Untagged"); }},
        PickCase{"ColliderWithoutMesh", false,
                 [](RemovingToolTest&, Teeth& tooth) {
                     tooth.GetObject().GetComponent<engine::MeshCollider>()->sharedMesh = nullptr;
                 }},
        PickCase{"NotAMeshCollider", false,
                 [](RemovingToolTest& fixture, Teeth& tooth) {
                     engine::Object& object = tooth.GetObject();
                     // Removed at once, so the box is the tooth's sole collider when the first
                     // frame looks for a target.
                     fixture.w.world->DestroyImmediate(*object.GetComponent<engine::MeshCollider>());
                     object.AddComponent<engine::BoxCollider>().size = {0.1f, 0.1f, 0.02f};
                 }},
        PickCase{"TakenLast", false,
                 [](RemovingToolTest& fixture, Teeth& tooth) { fixture.clamp->LastTouchedTeeth = &tooth; }}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(RemovingToolTest, NoPickWhileTheJawsTurn) {
    Teeth& tooth = MarkedTooth({0, 0, 0.4f});
    w.Step(3);
    EXPECT_FALSE(idle->isRotating()) << "a tool pivot at the threshold turns nothing";
    EXPECT_TRUE(idle->isUpward());

    // Below the threshold, so the jaws start to turn over in the next frame.
    toolPivot->GetTransform().localPosition.y = -0.5f;
    w.Step();
    EXPECT_TRUE(idle->isRotating());
    EXPECT_FALSE(idle->isUpward());
    w.AimAt(tooth.GetTransform().Position());
    FingerDown();
    w.Step(12); // 0.2 s of the 0.3 s turn
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(clamp->LastTouchedTeeth.Get(), nullptr);

    // Now 25 frames, about 0.42 s, have passed since the turn began. That is beyond the 0.3 s
    // turn, yet too early for the snap that follows to have ended, so "SnapTooth" is still the
    // state to expect.
    w.Step(12);
    EXPECT_EQ(State(), "SnapTooth") << "picked once the turn is over";
    // A half turn may read as 180 or -180 degrees, which is the same pose, so the sign is dropped.
    EXPECT_NEAR(std::abs(claw->GetTransform().LocalEulerAngles().z), 180.f, 1e-3f);
}

TEST_F(RemovingToolTest, SnapHoldsTheRigPutsTheJawsOnTheToothAndClosesThem) {
    Teeth& tooth = MarkedTooth({0.2f, -0.1f, 0.3f});
    // The counts run on over the life of the world, so the ticks are checked as differences from
    // here.
    const int light = Haptic(Haptics::Impact::Light);
    const int medium = Haptic(Haptics::Impact::Medium);
    w.AimAt(tooth.GetTransform().Position());
    FingerDown();
    w.Step();

    EXPECT_EQ(State(), "SnapTooth");
    EXPECT_FALSE(controller->Enabled());
    // The jaws are on the tooth in the very frame of the pick, 0.05 units above its position; the
    // rest of the snap is the time they take to close.
    ExpectNear(claw->GetTransform().Position(), tooth.GetTransform().Position() + glm::vec3(0, 0.05f, 0));
    EXPECT_EQ(Haptic(Haptics::Impact::Light), light + 1);
    EXPECT_EQ(clampAnimator->CurrentState(), "Close");

    // With the pick frame this makes 18 frames, or 0.3 s, and the snap is still running. The
    // medium tick marks its end, so it must not have come yet.
    w.Step(17); // 0.3 s
    EXPECT_EQ(State(), "SnapTooth");
    EXPECT_EQ(Haptic(Haptics::Impact::Medium), medium);
    w.Step(6);
    EXPECT_EQ(State(), "RemoveTooth");
    EXPECT_EQ(Haptic(Haptics::Impact::Medium), medium + 1);
    EXPECT_TRUE(hint->GetObject().ActiveSelf());
}

TEST_F(RemovingToolTest, TinyPullCreepsBackAtTheResistanceAndTicksWhileTheFingerIsDown) {
    Teeth& tooth = MarkedTooth({0, 0, 0.4f});
    Grab(tooth);
    Drag(0.3f); // progress 0.03
    const float frame = w.world->GetTime().deltaTime;
    const float afterPull = remove->linearInterpolation();
    // The frame that applies the drag also takes off one frame of creep, at 0.01 of the stroke per
    // second: 0.03 - 0.01 / 60 = 0.02983.
    EXPECT_NEAR(afterPull, 0.03f - 0.01f * frame, 1e-6f);

    const int ticks = Haptic(Haptics::Impact::Light);
    w.Step(60);
    EXPECT_NEAR(remove->linearInterpolation(), afterPull - 60 * 0.01f * frame, 1e-5f);
    EXPECT_EQ(Haptic(Haptics::Impact::Light), ticks + 60) << "one light tick per frame with the finger down";

    FingerUp();
    w.Step(60);
    // 120 frames after the pull the creep has taken 0.02 in total, at the same rate with and
    // without the finger, which leaves about 0.0098.
    EXPECT_NEAR(remove->linearInterpolation(), afterPull - 120 * 0.01f * frame, 1e-5f);
    EXPECT_EQ(Haptic(Haptics::Impact::Light), ticks + 60) << "no ticks without the finger";

    // 200 frames would take off another 0.033, more than the 0.0098 left, so the progress has to
    // be held at exactly 0.
    w.Step(200);
    EXPECT_EQ(remove->linearInterpolation(), 0.f) << "the creep stops at the gum";
    EXPECT_EQ(State(), "RemoveTooth") << "a tooth never pulled out does not open the clamp";
    EXPECT_FALSE(White(tooth));
}

TEST_F(RemovingToolTest, ProgressStaysWithinTheStrokeHoweverFastTheDrag) {
    Teeth& tooth = MarkedTooth({0.3f, -0.2f, 0.5f});
    Grab(tooth);
    const glm::vec3 start = tooth.GetTransform().Position();
    const glm::vec3 target(0, 1, 0);
    // A drag of 100 asks for ten times the whole stroke. Each end is hit twice in a row before the
    // direction changes, so overshoot that piled up would show.
    for (float dy : {100.f, 100.f, -100.f, -100.f, 100.f, 0.f, -100.f}) {
        Drag(dy);
        const glm::vec3 moved = tooth.GetTransform().Position() - start;
        // The share of the way from start to target: 0 with the tooth in the gum, 1 at the target.
        // Half way, `moved` is half of target - start and the quotient is 0.5.
        const float along = glm::dot(moved, target - start) / glm::dot(target - start, target - start);
        EXPECT_GE(along, -1e-5f) << "after a drag of " << dy;
        EXPECT_LE(along, 1 + 1e-5f) << "after a drag of " << dy;
    }
}

TEST_F(RemovingToolTest, PullingTargetIsTheClampsForwardAxisFromTheWorldOrigin) {
    Teeth& tooth = MarkedTooth({0.3f, -0.2f, 0.5f});
    Grab(tooth);
    const glm::vec3 toothStart = tooth.GetTransform().Position();
    const glm::vec3 clawStart = claw->GetTransform().Position();

    Drag(5); // progress 0.5
    // A tooth that starts at (0.3, -0.2, 0.5) is at (0.15, 0.4, 0.25) half way. The claw runs to
    // the same target from its own start, so the gap between the two shrinks and is gone at the
    // end.
    ExpectNear(tooth.GetTransform().Position(), glm::mix(toothStart, glm::vec3(0, 1, 0), 0.5f));
    ExpectNear(claw->GetTransform().Position(), glm::mix(clawStart, glm::vec3(0, 1, 0), 0.5f));
    Drag(100);
    ExpectNear(tooth.GetTransform().Position(), {0, 1, 0});
    ExpectNear(claw->GetTransform().Position(), {0, 1, 0});
}

struct CycleCase {
    const char* name;
    bool top;
    // Its sign follows the jaw: a lower tooth comes out with a drag up, an upper one with a drag
    // down.
    float pull;             // the drag that pulls the tooth out
    const char* pullHint;   // shown at the start
    const char* returnHint; // shown when the new tooth stops short of the gum
};
void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class RemovingToolCycleTest : public RemovingToolTest, public testing::WithParamInterface<CycleCase> {};

// Follows one tooth through the whole cycle: pull until loose, run out and back by itself, push
// home, opening, back to "Idle". The same steps serve both jaws, since the drags are multiples of
// the row's pull.
TEST_P(RemovingToolCycleTest, PullLooseOutWhiteBackPushHomeAndOpen) {
    const CycleCase& c = GetParam();
    Teeth& tooth = MarkedTooth({0.1f, 0.1f, 0.4f}, c.top);
    Grab(tooth);
    // The direction turns a drag into progress, so an upper tooth dragged down by 1 also gains
    // 0.1.
    EXPECT_EQ(remove->direction(), c.top ? -1.f : 1.f);
    EXPECT_EQ(hint->CurrentState(), c.pullHint);
    EXPECT_FALSE(White(tooth));

    // 1.5 units are 0.15 of the stroke, enough to pass the loose threshold in one frame.
    Drag(c.pull * 1.5f); // past 0.1: loose
    EXPECT_TRUE(remove->isAnimated());
    EXPECT_EQ(hint->CurrentState(), "Complete");
    // With the finger up, the run out and back has to happen without any drag.
    FingerUp();
    StepUntil([&] { return remove->newTooth(); });
    EXPECT_TRUE(White(tooth)) << "the replacement comes back white";
    StepUntil([&] { return !remove->isAnimated(); });
    // The return ends inside the last tenth of the stroke but short of the gum, which leaves a
    // part for the player to push.
    EXPECT_LT(remove->linearInterpolation(), 0.1f);
    EXPECT_GT(remove->linearInterpolation(), 0.f);
    EXPECT_EQ(hint->CurrentState(), c.returnHint);
    const float stoppedAt = remove->linearInterpolation();
    w.Step(30);
    EXPECT_EQ(remove->linearInterpolation(), stoppedAt) << "the new tooth waits for the push";

    const int medium = Haptic(Haptics::Impact::Medium);
    FingerDown();
    // Takes 0.2 off the progress, more than the under 0.1 that is left, so one frame brings the
    // tooth home.
    Drag(-c.pull * 2); // home
    EXPECT_EQ(State(), "Opening");
    EXPECT_EQ(clampAnimator->CurrentState(), "Open");
    EXPECT_EQ(Haptic(Haptics::Impact::Medium), medium + 1);
    EXPECT_FALSE(hint->GetObject().ActiveSelf());
    // Reaching the gum does not yet make the tooth a replaced one; that comes with the end of the
    // opening, and until then the rig stays held too.
    EXPECT_FALSE(tooth.IsReplaced());
    EXPECT_FALSE(controller->Enabled());

    // 24 frames, 0.4 s, outlast the opening, after which the rig is free and the claw is back at
    // its local origin.
    w.Step(24);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(tooth.IsReplaced());
    EXPECT_TRUE(controller->Enabled());
    EXPECT_EQ(claw->GetTransform().localPosition, glm::vec3(0.f));

    // The finger is still down from the push, so the clamp would pick the tooth under the ray if
    // it were allowed to.
    w.AimAt(tooth.GetTransform().Position());
    w.Step(5);
    EXPECT_EQ(State(), "Idle") << "a replaced tooth is never taken again";
}

INSTANTIATE_TEST_SUITE_P(Rows, RemovingToolCycleTest,
                         testing::Values(CycleCase{"LowerToothPulledUp", false, 1, "MoveUp", "MoveDown"},
                                         CycleCase{"UpperToothPulledDown", true, -1, "MoveDown", "MoveUp"}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(RemovingToolTest, SelfReturnPastTheGumWithinOneFrameOpensOnTheNextFrameWithoutAPush) {
    Teeth& tooth = MarkedTooth({0, 0, 0.4f});
    Grab(tooth);
    Drag(1.5f);
    FingerUp();
    // Stops the wait close enough to the gum for one long frame to pass it: from below 0.25, a
    // step of 0.3 ends below 0.
    StepUntil([&] { return remove->newTooth() && remove->linearInterpolation() < 0.25f; });
    ASSERT_TRUE(remove->isAnimated());

    // Run directly on the world to choose the frame length. The return moves 3 strokes per second,
    // so 0.1 s takes off 0.3 and jumps over the band where the tooth would otherwise stop and
    // wait.
    w.world->RunFrame(0.1f, w.backend->RealTime()); // a long frame: the return runs 0.3 at once
    EXPECT_LT(remove->linearInterpolation(), 0.f);
    EXPECT_FALSE(remove->isAnimated());
    // The frame that overshoots just ends the run; the progress below 0 is acted on in the frame
    // after it.
    EXPECT_EQ(State(), "RemoveTooth");
    w.Step();
    EXPECT_EQ(State(), "Opening");
}

TEST_F(RemovingToolTest, NewToothStaysWhitePulledOutAgainAndDoesNotRunBySelfAgain) {
    Teeth& tooth = MarkedTooth({0, 0, 0.4f});
    Grab(tooth);
    Drag(1.5f);
    // The finger stays down here, and without drag the tooth still runs out and back to where it
    // waits.
    StepUntil([&] { return remove->newTooth() && !remove->isAnimated(); });

    // Asks for two whole strokes and is held at 1. The first tooth would run by itself from the
    // loose threshold on; the new one stays where the drag leaves it.
    Drag(20); // all the way out again
    EXPECT_EQ(remove->linearInterpolation(), 1.f);
    EXPECT_FALSE(remove->isAnimated());
    EXPECT_TRUE(White(tooth));
    w.Step(10);
    EXPECT_EQ(remove->linearInterpolation(), 1.f);
    Drag(-20);
    EXPECT_EQ(State(), "Opening");
    EXPECT_TRUE(White(tooth));
}

TEST_F(RemovingToolTest, DraggingBackWhileTheLooseToothGoesOutStopsItAndAsksForThePushBack) {
    Teeth& tooth = MarkedTooth({0, 0, 0.4f});
    Grab(tooth);
    Drag(1.2f); // 0.12: loose, then 0.17 by itself
    ASSERT_TRUE(remove->isAnimated());
    // The drag is applied before the frame's own run: 0.17 - 0.15 = 0.02, then + 0.05 for 1/60 s
    // at 3 strokes per second. The result, 0.07, is under the threshold of 0.1, so the run ends
    // before the tooth was ever replaced.
    Drag(-1.5f); // 0.02, then 0.07 by itself: below the loose threshold
    EXPECT_FALSE(remove->isAnimated());
    EXPECT_FALSE(remove->newTooth());
    EXPECT_EQ(hint->CurrentState(), "MoveDown");
    const float stoppedAt = remove->linearInterpolation();
    EXPECT_NEAR(stoppedAt, 0.07f, 1e-3f);
    // Half a second of creep would have taken off 0.005, so an equal value shows that the
    // resistance does not act at 0.07, unlike at 0.03 after a tiny pull.
    w.Step(30);
    EXPECT_EQ(remove->linearInterpolation(), stoppedAt) << "above the resistance range nothing pulls it back";
    EXPECT_FALSE(White(tooth));
}

TEST_F(RemovingToolTest, HidingTheClampMidCycleFreesTheRigAndItComesBackIdle) {
    Teeth& first = MarkedTooth({0, 0, 0.4f});
    Teeth& second = MarkedTooth({0.3f, 0, 0.4f});
    Grab(first);
    // A pull to 0.03 leaves the tooth in the gum, so the clamp is hidden in the middle of
    // removing, with the rig held and the hint on screen.
    Drag(0.3f);
    EXPECT_FALSE(controller->Enabled());

    // No frame runs before the checks: hiding the clamp must itself free the rig and hide the
    // hint, or the player would be left with a rig that does not move.
    clamp->GetObject().SetActive(false);
    EXPECT_TRUE(controller->Enabled());
    EXPECT_FALSE(hint->GetObject().ActiveSelf());
    clamp->GetObject().SetActive(true);
    EXPECT_EQ(State(), "Idle");

    w.AimAt(first.GetTransform().Position());
    // The last tooth is remembered across the hiding, and that is what refuses it here: it is
    // still marked and was never replaced.
    w.Step(5);
    EXPECT_EQ(State(), "Idle") << "the tooth taken last is not taken again directly";
    w.AimAt(second.GetTransform().Position());
    // The finger has been down since the first grab. Unlike the spray, the clamp needs no new
    // press, so one frame over another marked tooth is enough.
    w.Step();
    EXPECT_EQ(State(), "SnapTooth");
    EXPECT_EQ(clamp->LastTouchedTeeth.Get(), &second);
}

} // namespace
