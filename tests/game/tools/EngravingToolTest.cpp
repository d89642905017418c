// The engraving tool is assembled from the same states as the spray: its own count-down, painting
// and gum detection while on, everything off at the release and when the tool is hidden.
#include "game/tools/EngravingTool.h"

#include "PaintingToolWorld.h"

#include <gtest/gtest.h>

namespace {

using Tandor::Tools::EngravingTool;
using Tandor::Tools::EngravingTool_Activated;

class EngravingToolTest : public testing::Test {
protected:
    EngravingTool& Tool(float coolDown) { return w.Build<EngravingTool, EngravingTool_Activated>(coolDown); }

    testing_support::PaintingToolWorld w;
};

TEST_F(EngravingToolTest, CreationDisablesTheGumDetectorOfTheToolObject) {
    auto& tool = Tool(2);
    EXPECT_FALSE(w.GumsOn());
    EXPECT_FALSE(w.Painting());
    EXPECT_EQ(tool.CurrentStateName(), "Idle");
}

TEST_F(EngravingToolTest, CountsDownTheMachinesValueThenPaintsUntilTheRelease) {
    auto& tool = Tool(0.25f); // 16 steps
    w.Press();
    w.Step(17);
    EXPECT_EQ(tool.CurrentStateName(), "Activating");
    EXPECT_FALSE(w.Painting());
    w.Step();
    EXPECT_EQ(tool.CurrentStateName(), "Activated");
    EXPECT_TRUE(w.Painting());
    EXPECT_TRUE(w.GumsOn());

    w.Step(100);
    EXPECT_TRUE(w.Painting()) << "on for as long as the finger stays down";
    w.Release();
    w.Step();
    EXPECT_EQ(tool.CurrentStateName(), "Idle");
    EXPECT_FALSE(w.Painting());
    EXPECT_FALSE(w.GumsOn());
}

TEST_F(EngravingToolTest, HidingTheToolWhileOnStopsPaintingAndGumHits) {
    auto& tool = Tool(0.25f);
    w.Press();
    w.Step(30);
    ASSERT_TRUE(w.Painting());

    w.tool->SetActive(false);
    EXPECT_FALSE(w.Painting());
    EXPECT_FALSE(w.GumsOn());
    w.tool->SetActive(true);
    EXPECT_EQ(tool.CurrentStateName(), "Idle");
}

} // namespace
