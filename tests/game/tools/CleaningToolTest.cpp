// The spray switches on only after the finger has been held past its count-down, and off at the
// release or when it is hidden; while on it plays its jet, makes the gameplay controller paint and
// lets the gum-hit detector work.
#include "game/tools/CleaningTool.h"

#include "PaintingToolWorld.h"

#include <gtest/gtest.h>

namespace {

using Tandor::Tools::CleaningTool;
using Tandor::Tools::CleaningTool_Activated;

// Spray() builds the tool and has to run before ExpectOn, which reads the jet and the gum detector
// that the build creates.
class CleaningToolTest : public testing::Test {
protected:
    CleaningTool& Spray(float coolDown = 2) {
        jet = &w.world->CreateObject("Jet").AddComponent<engine::ParticleSystem>();
        // Started before the tool exists, so a stopped jet after creation shows that the tool
        // stopped it, not that it never ran.
        jet->Play();
        // Build runs this set-up while the tool object is still inactive, so the jet is in place
        // before the states first become active.
        return w.Build<CleaningTool, CleaningTool_Activated>(
            coolDown,
            [this](CleaningTool& spray, CleaningTool_Activated&) { spray.m_jetParticleSystem = jet; });
    }
    // Everything that must follow the switch, at once.
    void ExpectOn(bool on, const char* when) const {
        EXPECT_EQ(w.Painting(), on) << when;
        EXPECT_EQ(w.GumsOn(), on) << when;
        EXPECT_EQ(jet->IsPlaying(), on) << when;
    }

    testing_support::PaintingToolWorld w;
    engine::ParticleSystem* jet = nullptr;
};

TEST_F(CleaningToolTest, StartsOffWithTheJetStoppedAndTheGumDetectorDisabled) {
    auto& spray = Spray();
    EXPECT_EQ(spray.CurrentStateName(), "Idle");
    ExpectOn(false, "after creation");
}

struct CountDownCase {
    const char* name;
    float coolDown;
    // With steps of 1/64 s, 2 s are exactly 128 steps, and step 128 is equal to the count-down,
    // not past it. For 0.51 s, step 32 is at 0.5 s and still off, and step 33 is at about 0.516 s
    // and on.
    int lastFrameOff; // physics steps after the press that still leave the spray off
};
void PrintTo(const CountDownCase& c, std::ostream* os) {
    *os << c.name;
}

class CleaningToolCountDownTest : public CleaningToolTest,
                                  public testing::WithParamInterface<CountDownCase> {};

TEST_P(CleaningToolCountDownTest, SwitchesOnAtTheFirstStepStrictlyPastTheCountDownOfEachPress) {
    Spray(GetParam().coolDown);
    // The second round shows that the elapsed time starts from zero again at a new press.
    for (int press = 0; press < 2; ++press) {
        w.Press();
        // The added step is the one that takes in the press; the count-down runs from the step
        // after it. For 2 s the spray is still off after 129 steps and on after 130.
        w.Step(1 + GetParam().lastFrameOff);
        ExpectOn(false, "an elapsed time equal to the count-down is not past it");
        w.Step();
        ExpectOn(true, "one step later");
        w.Release();
        w.Step();
        ExpectOn(false, "released");
    }
}

INSTANTIATE_TEST_SUITE_P(WholeSteps, CleaningToolCountDownTest,
                         testing::Values(CountDownCase{"TwoSeconds", 2, 128},
                                         CountDownCase{"HalfASecond", 0.5f, 32},
                                         CountDownCase{"JustOverHalfASecond", 0.51f, 32},
                                         CountDownCase{"None", 0, 0}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(CleaningToolTest, HoldOfTwoAndAHalfSecondsPaintsFromJustAfterTwoSecondsUntilTheRelease) {
    Spray();
    w.Press();
    // 2.5 s at 64 steps per second are 160 frames, about 30 more than the switch needs.
    const int holdFrames = static_cast<int>(2.5f / w.kStep);
    int firstOn = -1;
    for (int frame = 0; frame < holdFrames; ++frame) {
        w.Step();
        // Frame 0 takes in the press, so the index of a frame equals the count-down steps run by
        // its end. The spray comes on at index 129, which is 129 / 64 = 2.016 s. Once on, it has
        // to stay on for the rest of the hold.
        if (firstOn < 0 && w.Painting()) firstOn = frame;
        if (firstOn >= 0)
            ExpectOn(true, "held");
        else
            ExpectOn(false, "counting down");
    }
    ASSERT_GE(firstOn, 0);
    const float onAfter = static_cast<float>(firstOn) * w.kStep;
    EXPECT_GT(onAfter, 2.f);
    EXPECT_LT(onAfter, 2.05f);

    w.Release();
    w.Step();
    ExpectOn(false, "released");
}

struct TapCase {
    const char* name;
    int heldFrames; // 0: pressed and released within one frame
};
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class CleaningToolTapTest : public CleaningToolTest, public testing::WithParamInterface<TapCase> {};

TEST_P(CleaningToolTapTest, TapShorterThanTheCountDownNeverPaintsNorHurts) {
    auto& spray = Spray();
    w.Press();
    // With 0 held frames no frame runs between press and release, so both reach the tool in the
    // same frame.
    w.Step(GetParam().heldFrames);
    w.Release();
    // 3 s are 192 frames, longer than the 2 s count-down, so a count-down that kept running after
    // the release would show up here.
    for (int frame = 0; frame < static_cast<int>(3 / w.kStep); ++frame) {
        w.Step();
        ASSERT_FALSE(w.Painting()) << "frame " << frame;
        ASSERT_FALSE(w.GumsOn()) << "frame " << frame;
    }
    EXPECT_EQ(spray.CurrentStateName(), "Idle");
}

INSTANTIATE_TEST_SUITE_P(Taps, CleaningToolTapTest,
                         testing::Values(TapCase{"OneSecond", 64}, TapCase{"WithinOneFrame", 0}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(CleaningToolTest, HidingTheSprayWhileOnStopsItAndShowsItAgainIdle) {
    auto& spray = Spray();
    w.Press();
    w.Step(140);
    ExpectOn(true, "held past the count-down");

    // No frame runs before the check below: hiding the object must itself switch painting, gum
    // detection and jet off.
    w.tool->SetActive(false);
    ExpectOn(false, "hidden by the tool switch");
    w.Step();
    w.tool->SetActive(true);
    EXPECT_EQ(spray.CurrentStateName(), "Idle");
    // 200 steps are more than the 130 a press needs, so a hold carried over from before the hiding
    // would have switched the spray on.
    w.Step(200);
    ExpectOn(false, "the finger still down is no new press");

    // The release gets a frame of its own, so that the press after it counts as a new one.
    w.Release();
    w.Step();
    w.Press();
    // One step for the press, 128 for the count-down and one to get past it.
    w.Step(130);
    ExpectOn(true, "a new press counts down again");
}

} // namespace
