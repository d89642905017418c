// Fed input takes effect at the next input phase, and the "this frame" states last exactly one frame.
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Input;
using engine::TouchPhase;

namespace {

// Drives an Input through a headless world: a test feeds raw events, calls w.Step() to run the
// input phase, then reads the polled state. The fixture also collects every log line above Info in
// logged, so tests can count complaints. The sink captures this and is installed once the members
// exist; the destructor body replaces it with an empty one before they are destroyed, so no line
// can reach a dead vector.
class InputTest : public testing::Test {
protected:
    InputTest() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) logged.emplace_back(line);
        });
    }
    ~InputTest() override { engine::Log::SetSink({}); }

    testing_support::HeadlessWorld w;
    // Refers into the world held by w, so w has to stay declared above it: members are initialized
    // in declaration order.
    Input& input = Input::Of(*w.world);
    std::vector<std::string> logged;
};

TEST_F(InputTest, PrimaryPointerDownAndUpHoldForOneFrame) {
    input.PressPointer(0, {10, 20});
    EXPECT_FALSE(input.GetPointer()) << "fed input waits for the input phase";
    w.Step();
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 20));
    w.Step();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());

    // Move and release arrive in the same frame, so the final position has to come from the move
    // although the pointer is already up when it is read.
    input.MovePointer(0, {30, 40});
    input.ReleasePointer(0);
    w.Step();
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointer());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40)) << "the position outlives the release";
    w.Step();
    EXPECT_FALSE(input.GetPointerUp());
}

TEST_F(InputTest, ATapWithinOneFrameIsBothDownAndUp) {
    input.PressPointer(0, {5, 5});
    input.ReleasePointer(0);
    w.Step();
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointer());
    // Both edges are kept as separate changes, so a tap shorter than a frame is not lost. The
    // ASSERTs also guard the indexing below.
    ASSERT_EQ(input.PointerChanges().size(), 2u);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    w.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.PointerChanges().empty());
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    input.PressPointer(7, {100, 100});
    w.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].fingerId, 7);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    w.Step();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    // From (100, 100) through (110, 100) to (115, 90): the delta is measured from the previous
    // frame, giving (15, -10), not the last move's (5, -10).
    input.MovePointer(7, {110, 100});
    input.MovePointer(7, {115, 90});
    w.Step();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].deltaPosition, glm::vec2(15, -10)) << "the frame's moves add up";
    w.Step();
    EXPECT_EQ(input.Touches()[0].deltaPosition, glm::vec2(0, 0));
    input.ReleasePointer(7);
    w.Step();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    // The change list holds only this frame's events, so index 0 is the release, not the press
    // from the start.
    EXPECT_EQ(input.PointerChanges()[0].position, glm::vec2(115, 90))
        << "a release keeps the latest position";
}

TEST_F(InputTest, TheFirstFingerIsThePrimaryPointer) {
    input.PressPointer(1, {10, 10});
    input.PressPointer(2, {50, 50});
    input.MovePointer(2, {60, 60});
    w.Step();
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 10)) << "the second finger does not steer the pointer";

    input.ReleasePointer(2);
    w.Step();
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_TRUE(input.GetPointer());

    // The order matters: finger 1 lifts before finger 3 lands, so within one step the primary role
    // ends and passes on, setting both flags.
    input.ReleasePointer(1);
    input.PressPointer(3, {70, 70});
    w.Step();
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_TRUE(input.GetPointerDown()) << "a finger pressed after the primary lifted takes over";
    EXPECT_EQ(input.PointerPosition(), glm::vec2(70, 70));
}

TEST_F(InputTest, InconsistentPointerEventsAreIgnored) {
    input.ReleasePointer(4);      // never pressed: logged
    input.MovePointer(5, {1, 1}); // hovering: silently nothing
    input.PressPointer(6, {2, 2});
    input.PressPointer(6, {3, 3}); // already down: logged
    w.Step();
    // Only the first press of finger 6 survives, so its position stays (2, 2) and the second press
    // does not move it.
    ASSERT_EQ(input.PointerChanges().size(), 1u);
    EXPECT_EQ(input.PointerChanges()[0].position, glm::vec2(2, 2));
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(InputTest, AxesAreHeldAndClampedAndTheBackKeyLastsOneFrame) {
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.f);
    input.SetAxis("Horizontal", 1);
    // Outside the range of -1 to 1 on purpose: -3 must read back as -1.
    input.SetAxis("Vertical", -3);
    input.PressBack();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.f) << "applied at the input phase";
    w.Step();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.f);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), -1.f);
    EXPECT_TRUE(input.GetBackDown());
    w.Step();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.f) << "held until set again";
    EXPECT_FALSE(input.GetBackDown());
    input.SetAxis("Horizontal", 0);
    w.Step();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.f);
}

TEST_F(InputTest, ScreenDefaultsToAPortraitPhoneWithoutDensity) {
    EXPECT_EQ(input.ScreenWidth(), 1080);
    EXPECT_EQ(input.ScreenHeight(), 1920);
    EXPECT_EQ(input.ScreenDpi(), 0.f);
    // Unlike pointers and axes, the screen size applies at once, with no step in between.
    input.SetScreen(540, 960, 160);
    EXPECT_EQ(input.ScreenHeight(), 960);
    EXPECT_EQ(input.ScreenDpi(), 160.f);
    testing_support::ExpectedLogErrors expected{"refused a screen of 540 x 0 pixels"};
    // The call is refused as a whole: the density of 320 is dropped along with the zero height.
    input.SetScreen(540, 0, 320);
    EXPECT_EQ(input.ScreenHeight(), 960) << "a screen without height is refused";
    EXPECT_EQ(input.ScreenDpi(), 160.f);
    EXPECT_EQ(logged.size(), 1u);
}

} // namespace
