// The selector swaps tools when the rig's switch animation is out of view, at once for None, shows the
// latest request, and shakes the new tool until a finger is down.
#include "game/tools/ToolSelector.h"
#include "DragFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>

using Tandor::Activity;

namespace {

// "Switch" leaves the view (the swap at 0.25 s) and is back at 0.5 s; "Exit" leaves for good.
std::shared_ptr<engine::AnimatorController> RigController() {
    auto switchClip = std::make_shared<engine::AnimationClip>();
    switchClip->length = 0.5f;
    // The function names must match the selector's methods, as the swap and the end of the switch
    // are driven by these events. The second one sits exactly at the end of the clip.
    switchClip->events = {{.time = 0.25f, .function = "SwitchWhenOutOfScreen"},
                          {.time = 0.5f, .function = "EndSwitch"}};
    // Carries no events, so leaving the view this way triggers no swap.
    auto exitClip = std::make_shared<engine::AnimationClip>();
    exitClip->length = 0.5f;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->defaultState = "Idle";
    controller->states = {
        {.name = "Idle"}, {.name = "Switch", .clip = switchClip}, {.name = "Exit", .clip = exitClip}};
    // Switch falls back to Idle by itself when its clip ends, while Switch and Exit are entered
    // through their triggers.
    controller->transitions = {{.from = "", .to = "Switch", .trigger = "Switch"},
                               {.from = "Switch", .to = "Idle", .onExit = true},
                               {.from = "", .to = "Exit", .trigger = "End"}};
    return controller;
}

class ToolSelectorTest : public testing::Test {
protected:
    ToolSelectorTest() {
        animator.controller = RigController();
        selector.m_animator = animator;
        selector.m_positionConstraint = constraint;
        selector.m_cleaningSpray = spray;
        selector.m_repairingTool = filler;
        selector.m_cutter = cutter;
        selector.m_removerTool = clamp;
        selector.m_EngravingTool = engraver;
        // The filler is left out and stays active, so each test starts with one visible tool, "f",
        // and can tell whether the previous tool is still shown.
        for (engine::Object* tool : {&spray, &cutter, &clamp, &engraver})
            tool->SetActive(false);
        w.Step();
    }
    engine::Object& Tool(const char* name) { return rig.CreateChild(name); }
    // The tools shown, as the initials of spray, filler, cutter, clamp and engraver.
    std::string Shown() const {
        std::string shown;
        for (auto [tool, initial] : {std::pair<engine::Object*, char>{&spray, 's'},
                                     {&filler, 'f'},
                                     {&cutter, 'c'},
                                     {&clamp, 'r'},
                                     {&engraver, 'e'}})
            if (tool->ActiveSelf()) shown += initial;
        return shown;
    }
    bool Shaking() const { return animator.GetBool("Shake"); }

    testing_support::DragWorld w;
    // Declaration order is construction order here: rig needs w, and Tool() needs rig to create
    // its children.
    engine::Object& rig = w.Create("rig");
    engine::Object& spray = Tool("spray");
    engine::Object& filler = Tool("filler");
    engine::Object& cutter = Tool("cutter");
    engine::Object& clamp = Tool("clamp");
    engine::Object& engraver = Tool("engraver");
    engine::PositionConstraint& constraint = rig.AddComponent<engine::PositionConstraint>();
    engine::Animator& animator = rig.AddComponent<engine::Animator>();
    Tandor::ToolSelector& selector = rig.AddComponent<Tandor::ToolSelector>();
};

TEST_F(ToolSelectorTest, NoneHidesEveryToolAtOnceWithoutShaking) {
    // Set by hand so that the test can see None clear it; no switch has run that would have
    // started a shake.
    animator.SetBool("Shake", true);
    selector.ChangeTool(Activity::None);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Shaking());
    EXPECT_FALSE(constraint.constraintActive);
    // 60 frames outlast the 0.5 s switch clip, so a swap or an EndSwitch started by mistake would
    // have happened by now.
    w.Step(60);
    EXPECT_EQ(animator.CurrentState(), "Idle") << "no switch animation";
    EXPECT_FALSE(constraint.constraintActive) << "stays off until a switch animation ends";
}

TEST_F(ToolSelectorTest, TheNewToolAppearsWhenTheRigIsOutOfView) {
    selector.ChangeTool(Activity::Cleaning);
    EXPECT_FALSE(constraint.constraintActive);
    // The swap event at 0.25 s falls between frame 10 and frame 20, and the end of the clip before
    // frame 35. The shake starts with the swap and not with the request, and the constraint comes
    // back later than both.
    w.Step(10);
    EXPECT_EQ(animator.CurrentState(), "Switch");
    EXPECT_EQ(Shown(), "f") << "the previous tool stays until the rig is out of view";
    EXPECT_FALSE(Shaking());
    w.Step(10);
    EXPECT_EQ(Shown(), "s");
    EXPECT_TRUE(Shaking());
    EXPECT_FALSE(constraint.constraintActive);
    w.Step(15);
    EXPECT_TRUE(constraint.constraintActive) << "EndSwitch";
    w.Step(120);
    EXPECT_TRUE(Shaking()) << "until a finger is down";
}

TEST_F(ToolSelectorTest, TheSwapShowsTheLastRequest) {
    selector.ChangeTool(Activity::Cleaning);
    w.Step(5);
    // This request arrives before the swap event of the first one. The event shows whatever was
    // requested last, so the cutter appears and not the spray.
    selector.ChangeTool(Activity::Cutting);
    w.Step(30);
    EXPECT_EQ(Shown(), "c");
    // Two requests without a frame between them: the second replaces the first before the animator
    // has moved at all.
    selector.ChangeTool(Activity::Removing);
    selector.ChangeTool(Activity::Engraving);
    w.Step(30);
    EXPECT_EQ(Shown(), "e");
}

TEST_F(ToolSelectorTest, AFingerAlreadyDownStopsTheShakeTheNextFrame) {
    w.Press(0);
    // The filler is already visible, yet asking for it again runs the whole switch and the shake
    // like any other tool.
    selector.ChangeTool(Activity::Repairing);
    int frames = 0;
    // The limit keeps a shake that does not start from looping forever; the assertion below then
    // fails instead. The loop stops on the very frame the shake begins, so the single step after
    // it checks the next frame.
    while (!Shaking() && frames++ < 60)
        w.Step();
    ASSERT_TRUE(Shaking());
    EXPECT_EQ(Shown(), "f");
    w.Step();
    EXPECT_FALSE(Shaking());
}

TEST_F(ToolSelectorTest, EndStopsTheShakeAndLeaves) {
    selector.ChangeTool(Activity::Cleaning);
    w.Step(20);
    ASSERT_TRUE(Shaking());
    // The switch is still running here, with the spray swapped in and no finger down, so it is End
    // itself that stops the shake. That happens inside the call, while the animator needs a frame
    // to reach Exit.
    selector.ChangeTool(Activity::End);
    EXPECT_FALSE(Shaking());
    w.Step();
    EXPECT_EQ(animator.CurrentState(), "Exit");
    w.Step(60);
    EXPECT_EQ(Shown(), "s") << "the exit animation does not swap";
    EXPECT_FALSE(Shaking());
}

TEST_F(ToolSelectorTest, ToolTransformsAndMissingReferences) {
    EXPECT_EQ(selector.RepairTool(), &filler.GetTransform());
    EXPECT_EQ(selector.CuttingTool(), &cutter.GetTransform());

    // This selector has none of its references set. Each call must therefore get by with null
    // tools, animator and constraint; the two event methods are called directly because there is
    // no animation to raise them.
    auto& bare = w.Create("bare rig").AddComponent<Tandor::ToolSelector>();
    EXPECT_EQ(bare.RepairTool(), nullptr);
    bare.ChangeTool(Activity::Cleaning);
    bare.SwitchWhenOutOfScreen();
    bare.EndSwitch();
    bare.ChangeTool(Activity::None);
    bare.ChangeTool(Activity::End);
    w.Step();
    EXPECT_EQ(Shown(), "f") << "another rig's tools are not touched";
}

} // namespace
