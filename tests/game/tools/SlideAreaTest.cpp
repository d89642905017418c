// The slide area publishes each drag, in world units, for exactly one frame; the axes replace touch;
// the input manager hands it to readers and counts fingers through pauses.
#include "game/tools/SlideArea.h"
#include "DragFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/tools/InputManager.h"

#include <gtest/gtest.h>

#include <memory>

using Tandor::InputControllers::InputManager;
using Tandor::InputControllers::SlideArea;

namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

class SlideAreaTest : public testing::Test {
protected:
    // w comes first because area is bound into it: members are built in the order they are
    // declared.
    testing_support::DragWorld w;
    SlideArea& area = *w.slideArea;
};

// A finger that is down counts as moving even at a zero delta, so isMoving() and moved() answer
// different questions.
TEST_F(SlideAreaTest, APressWithoutMovementIsMovingWithoutDelta) {
    w.Press(0);
    w.Step();
    EXPECT_TRUE(InputManager::isMoving());
    EXPECT_EQ(InputManager::moveDelta(), glm::vec2(0, 0));
    EXPECT_FALSE(area.moved());
}

TEST_F(SlideAreaTest, HalfTheScreenHeightIsTheOrthographicSizeForOneFrame) {
    w.Press(0);
    w.Step();
    // The 540 pixels upward are half the screen height and come out as 5 world units, so one unit
    // is 108 pixels.
    w.input.MovePointer(0, {540, 540 + 540});
    w.Step();
    EXPECT_EQ(InputManager::moveDelta(), glm::vec2(0, 5));
    EXPECT_TRUE(area.moved());
    w.Step();
    EXPECT_EQ(InputManager::moveDelta(), glm::vec2(0, 0)) << "no further drag event, nothing published";
    EXPECT_TRUE(InputManager::isMoving());
}

TEST_F(SlideAreaTest, HorizontalOnlyDropsTheVerticalMovement) {
    struct Case {
        glm::vec2 drag; // world units
        glm::vec2 published;
        bool moved;
    };
    // moved() follows the published delta, not the raw drag: {0, 2} loses its y, leaves {0, 0} and
    // counts as no movement. Each case also shows that a frame publishes its own drag and not a
    // running sum.
    const Case cases[] = {{{0, 2}, {0, 0}, false}, {{1, -3}, {1, 0}, true}, {{-2, 0}, {-2, 0}, true}};
    area.horizontalOnly = true;
    w.Press(0);
    w.Step();
    for (const Case& c : cases) {
        w.Move(0, c.drag);
        w.Step();
        ExpectNear(InputManager::moveDelta(), c.published);
        EXPECT_EQ(area.moved(), c.moved);
    }
}

TEST_F(SlideAreaTest, TwoFingersCountAndTheLastDragBeforeTheFrameWins) {
    w.Press(0, {200, 540});
    w.Press(1, {800, 540});
    w.Step();
    // Both drags arrive before one frame. Adding them would give {1, 1}; the later event replaces
    // the earlier one, so {-1, 1} is read.
    w.Move(1, {2, 0});
    w.Move(0, {-1, 1});
    w.Step();
    ExpectNear(InputManager::moveDelta(), {-1, 1});

    w.input.ReleasePointer(0);
    w.Step();
    EXPECT_TRUE(InputManager::isMoving()) << "one finger is still down";
    w.input.ReleasePointer(1);
    w.Step();
    EXPECT_FALSE(InputManager::isMoving());

    // The count is 0 here. If this release took it to -1, the next press would bring it back to 0
    // and isMoving() would stay false with a finger down.
    area.OnPointerUp({}); // a release without its press
    w.Press(0);
    w.Step();
    EXPECT_TRUE(InputManager::isMoving());
    w.input.ReleasePointer(0);
    w.Step();
    EXPECT_FALSE(InputManager::isMoving()) << "the count never went below zero";
}

TEST_F(SlideAreaTest, AHeldAxisReplacesTouchUntilReleased) {
    w.backend = std::make_unique<engine::HeadlessBackend>(*w.world, 0.02f);
    area.horizontalOnly = true;
    w.Press(0);
    w.Step();
    w.Move(0, {3, 0});
    // The axes win over the 3 units already dragged: with 0.02 given to the backend, an axis at 1
    // publishes 0.04. The vertical axis is dropped by horizontalOnly just as a vertical drag is.
    w.input.SetAxis("Horizontal", 1);
    w.input.SetAxis("Vertical", 1);
    w.Step();
    ExpectNear(InputManager::moveDelta(), {0.04f, 0});
    w.input.SetAxis("Vertical", 0);
    w.Step();
    ExpectNear(InputManager::moveDelta(), {0.04f, 0});
    w.input.SetAxis("Horizontal", 0);
    w.Step();
    ExpectNear(InputManager::moveDelta(), {3, 0}); // the drag waited for the axes
}

TEST_F(SlideAreaTest, APauseForgetsTheFingersDown) {
    w.Press(0);
    w.Step();
    w.Move(0, {1, 0});
    w.Step();
    w.Move(0, {1, 0}); // reaches the surface after the pause: only the count was under way
    w.world->SetApplicationPaused(true);
    w.world->SetApplicationPaused(false);
    w.Step();
    EXPECT_FALSE(InputManager::isMoving());
    ExpectNear(InputManager::moveDelta(), {1, 0});
    // The pause has already set the count to zero, so this release must not lower it, or the press
    // below would not register as moving.
    w.input.ReleasePointer(0);
    w.Step();
    w.Press(0);
    w.Step();
    EXPECT_TRUE(InputManager::isMoving()) << "the next press counts again";
}

TEST_F(SlideAreaTest, SensitivityScalesTheDelta) {
    InputManager::sensitivity(2);
    w.Press(0);
    w.Step();
    w.Move(0, {1, -0.5f});
    w.Step();
    // The factor is applied for readers of the manager, {1, -0.5} x 2 = {2, -1}, while the delta
    // kept by the surface stays in plain world units.
    ExpectNear(InputManager::moveDelta(), {2, -1});
    ExpectNear(area.delta, {1, -0.5f});
}

TEST(InputManagerTest, TheFirstManagerStaysAndReadersWithoutASurfaceSeeNoDrag) {
    testing_support::HeadlessWorld w;
    auto& first = w.Create("first").AddComponent<InputManager>();
    auto& second = w.Create("second");
    second.AddComponent<InputManager>();
    w.Step();
    EXPECT_EQ(InputManager::singleton(), &first);
    // The newcomer is looked up by name because its object is gone after the frame, and the
    // reference held in second must not be used any more.
    EXPECT_EQ(w.world->ActiveScene().Find("second"), nullptr) << "the newcomer's object is destroyed";
    EXPECT_FALSE(InputManager::isMoving());
    EXPECT_EQ(InputManager::moveDelta(), glm::vec2(0, 0));
}

} // namespace
