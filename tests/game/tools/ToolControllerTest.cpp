// The tool rig follows each frame's drag inside its ranges, holds its starting depth, goes back to
// its start on request still turned, and the follower closes 8 % of the gap to half its yaw per frame.
#include "game/tools/ToolController.h"
#include "DragFixture.h"
#include "engine/core/Object.h"
#include "game/tools/ToolRotationFollower.h"

#include <gtest/gtest.h>

using Tandor::Tools::ToolController;

namespace {

// Lies inside the x and y ranges, so a still finger leaves it alone and each test sees just the
// change it causes.
constexpr glm::vec3 kStart{0.01f, -0.02f, 0.3f};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ToolControllerTest : public testing::Test {
protected:
    // Runs after the members below are built, so the controller is already on the rig when the
    // finger goes down and the first frame passes with a zero delta.
    ToolControllerTest() {
        w.Press(0);
        w.Step();
    }
    glm::vec3 Angles() const { return rig.LocalEulerAngles(); }
    static engine::Object& AtStart(engine::Object& object) {
        object.GetTransform().localPosition = kStart; // before the controller takes it as its start
        return object;
    }

    testing_support::DragWorld w;
    // The order of these members matters: the object gets its position through AtStart before tool
    // is added, since the controller remembers the position it finds as its start.
    engine::Object& rigObject = AtStart(w.Create("rig"));
    engine::Transform& rig = rigObject.GetTransform();
    ToolController& tool = rigObject.AddComponent<ToolController>();
};

TEST_F(ToolControllerTest, AStillFingerOnlyAppliesTheRangesAndTheStartingDepth) {
    struct Case {
        const char* what;
        glm::vec3 before;
        glm::vec3 after;
    };
    const Case cases[] = {
        {"inside the ranges nothing moves", {0.05f, 0.01f, 0.3f}, {0.05f, 0.01f, 0.3f}},
        {"x beyond its range is brought back", {0.5f, 0.01f, 0.3f}, {0.129f, 0.01f, 0.3f}},
        {"y below its range is brought back", {0, -1, 0.3f}, {0, -0.13f, 0.3f}},
        {"z is forced to the starting depth", {0, 0, 2}, {0, 0, 0.3f}},
    };
    for (const Case& c : cases) {
        // The rig is moved behind the controller's back, which shows that the ranges apply to the
        // transform's present position and not to a private copy.
        rig.localPosition = c.before;
        w.Step();
        ExpectNear(rig.localPosition, c.after);
        ExpectNear(Angles(), {0, 0, 0});
        EXPECT_EQ(tool.rotationY(), 0.f) << c.what;
    }
}

TEST_F(ToolControllerTest, ALongDragStopsAtTheLimitsAndComesBackAtOnce) {
    for (int frame = 0; frame < 8; ++frame) { // 8 x 5 units x 0.005 = 0.2, beyond the 0.129 limit
        w.Move(0, {5, 0});
        w.Step();
    }
    ExpectNear(rig.localPosition, {0.129f, kStart.y, kStart.z});
    EXPECT_FLOAT_EQ(tool.rotationY(), -0.13f) << "a drag to the right turns the tool negatively about y";
    ExpectNear(Angles(), {0, -0.13f, 0});

    // The stored values are the limited ones, so the way back begins at the limit: 0.129 - 5 x
    // 0.005 = 0.104. Had the position run on to 0.21, this drag would still leave it pinned at
    // 0.129. The yaw likewise goes from -0.13 to 0.12 and is cut to 0.043.
    w.Move(0, {-5, 0});
    w.Step();
    ExpectNear(rig.localPosition, {0.104f, kStart.y, kStart.z});
    EXPECT_FLOAT_EQ(tool.rotationY(), 0.043f) << "0.25 degrees back from -0.13, then the upper limit";
}

TEST_F(ToolControllerTest, AnUpwardDragRaisesTheToolAndTurnsItPositivelyAboutX) {
    // Half a unit upward adds 0.04 to y, from -0.02 to 0.02, and 0.025 degrees about x.
    w.Move(0, {0, 0.5f});
    w.Step();
    ExpectNear(rig.localPosition, {kStart.x, kStart.y + 0.04f, kStart.z});
    ExpectNear(Angles(), {0.025f, 0, 0});
    // Ten times the drag would add 0.4 to y and 0.25 degrees to the angle; both stop at their
    // upper limits, 0.043 and 0.129.
    w.Move(0, {0, 5});
    w.Step();
    ExpectNear(rig.localPosition, {kStart.x, 0.043f, kStart.z});
    ExpectNear(Angles(), {0.129f, 0, 0});
}

TEST_F(ToolControllerTest, NothingMovesWithoutAFingerOrWhenDisabled) {
    w.Move(0, {1, 1});
    tool.SetEnabled(false);
    // The drag is used up during this frame, so enabling the tool afterwards does not apply it
    // late.
    w.Step();
    ExpectNear(rig.localPosition, kStart);
    tool.SetEnabled(true);
    w.input.ReleasePointer(0);
    rig.localPosition = {0.5f, 0.5f, 0.5f};
    w.Step(2);
    ExpectNear(rig.localPosition, {0.5f, 0.5f, 0.5f}); // neither ranges nor depth apply without a finger
}

TEST_F(ToolControllerTest, ResetPositionKeepsTheRotation) {
    w.Move(0, {3, -1});
    w.Step();
    const glm::quat turned = rig.localRotation;
    // Guards the checks below: if the drag had not moved the rig, a reset that did nothing would
    // pass as well.
    ASSERT_NE(rig.localPosition, kStart);
    tool.ResetPosition();
    EXPECT_EQ(rig.localPosition, kStart);
    EXPECT_EQ(rig.localRotation, turned);
    // The finger is still down, so the controller works through another frame. The rotation has to
    // come out identical, which it would not if the reset had cleared the accumulated angles.
    w.Step();
    EXPECT_EQ(rig.localRotation, turned) << "a still finger leaves the accumulated angles as they are";
}

TEST_F(ToolControllerTest, TheFollowerClosesEightPercentOfTheGapToHalfTheYawEachFrame) {
    // A range with equal ends forces the yaw to 10 whatever the drag is. The follower then aims at
    // 5, and its first frame covers 0.08 x 5 = 0.4.
    tool.m_clampRotationY = {10, 10}; // holds the yaw at 10 degrees while a finger is down
    auto& follower = w.Create("follower");
    follower.AddComponent<Tandor::ToolRotationFollower>().m_toolToFollow = tool;
    w.Step();
    ExpectNear(follower.GetTransform().LocalEulerAngles(), {0, 0.4f, 0});
    // Each frame leaves 92 % of the gap, so after 300 more the remainder is far below the wider
    // tolerance used here.
    w.Step(300);
    ExpectNear(follower.GetTransform().LocalEulerAngles(), {0, 5, 0}, 1e-3f);
}

} // namespace
