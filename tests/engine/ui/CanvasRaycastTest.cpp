// On canvases, the pointer hits the graphic drawn on top: canvases by sorting order then hierarchy,
// later siblings and children over earlier ones; groups can let it through and masks clip it.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "support/engine/UiWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CanvasRaycastTest : public testing::Test {
protected:
    engine::Image& Panel(engine::Object& parent, const char* name, glm::vec2 position = {0, 0},
                         glm::vec2 size = {500, 500}) {
        // Returns the image and not the object, so callers that nest panels or add components go
        // through GetObject().
        return ui.Place(parent, name, position, size).AddComponent<engine::Image>();
    }
    // Gives the name of the object hit, or an empty string for none, so panels within one test
    // need distinct names. No frame is run here: the raycast has to reflect the hierarchy and the
    // flags as they are at the call.
    std::string HitAt(glm::vec2 pixel) {
        const engine::Graphic* hit = engine::EventSystem::Of(*ui.w.world).RaycastTopmost(pixel);
        return hit ? hit->GetObject().Name() : "";
    }

    testing_support::UiWorld ui;
};

TEST_F(CanvasRaycastTest, TheGraphicDrawnOnTopIsHit) {
    auto& back = ui.MakeCanvas("back", 0);
    auto& front = ui.MakeCanvas("front", 1);
    // Spans 0 to 500 both ways and so lies under the child, the sibling and the front panel alike.
    // The points below pick one overlap each; (150,150) is past the child's 100 pixels, which
    // leaves only this panel and the one under it.
    auto& lower = Panel(back, "lower").GetObject();
    Panel(lower, "lower child", {0, 0}, {100, 100});
    Panel(back, "later sibling", {200, 0}, {100, 100});
    Panel(front, "front panel", {400, 0}, {100, 100});
    // Created after the others but at a lower sorting order: below everything.
    auto& under = ui.MakeCanvas("under", -1);
    Panel(under, "under panel", {0, 0}, {1000, 1000});

    EXPECT_EQ(HitAt({50, 50}), "lower child") << "a child lies over its parent";
    EXPECT_EQ(HitAt({250, 50}), "later sibling") << "a later sibling lies over an earlier one's branch";
    EXPECT_EQ(HitAt({450, 50}), "front panel") << "a higher canvas wins";
    EXPECT_EQ(HitAt({150, 150}), "lower");
    EXPECT_EQ(HitAt({700, 700}), "under panel");
    // Beyond the 1000 pixels of the lowest panel, so nothing is hit.
    EXPECT_EQ(HitAt({1050, 50}), "");
}

TEST_F(CanvasRaycastTest, CanvasesOfEqualOrderStackInHierarchyOrder) {
    auto& first = ui.MakeCanvas("first");
    auto& second = ui.MakeCanvas("second");
    // Both canvases have the same order and their panels overlap. The panels are added in reverse,
    // so this one can only win through its canvas's place in the hierarchy.
    Panel(second, "second panel");
    Panel(first, "first panel"); // added later, but its canvas comes first
    EXPECT_EQ(HitAt({10, 10}), "second panel");
}

TEST_F(CanvasRaycastTest, GroupsTargetsAndMasksLetThePointerThrough) {
    auto& canvas = ui.MakeCanvas("canvas");
    Panel(canvas, "below");
    // Same place and size as the panel below, so whatever lets the pointer through this one
    // reveals the other. Each switch is set back before the next is tried, so that a single cause
    // is tested at a time.
    auto& above = Panel(canvas, "above");
    auto& group = above.GetObject().AddComponent<engine::CanvasGroup>();

    group.blocksRaycasts = false;
    EXPECT_EQ(HitAt({10, 10}), "below") << "a group that does not block raycasts";
    group.blocksRaycasts = true;
    above.raycastTarget = false;
    EXPECT_EQ(HitAt({10, 10}), "below") << "no raycast target";
    above.raycastTarget = true;
    canvas.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitAt({10, 10}), "") << "a disabled canvas";
    canvas.GetComponent<engine::Canvas>()->SetEnabled(true);

    auto& window = ui.Place(canvas, "window", {0, 0}, {100, 100});
    window.AddComponent<engine::RectMask>();
    // Four times as wide and high as the window that clips it. At (200,200) it is inside its own
    // rectangle but outside the window's, and the window has no graphic of its own to catch the
    // pointer.
    Panel(window, "masked", {0, 0}, {400, 400});
    EXPECT_EQ(HitAt({50, 50}), "masked");
    EXPECT_EQ(HitAt({200, 200}), "above") << "outside its mask the masked panel is not there";
}

TEST_F(CanvasRaycastTest, AScaledButtonCatchesThePointerOverItsScaledRectangle) {
    auto& canvas = ui.MakeCanvas("canvas");
    auto& button = ui.Place(canvas, "button", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {150, 150}, {100, 100}});
    button.AddComponent<engine::Image>();
    EXPECT_EQ(HitAt({95, 150}), "");
    // The square is centred on (150,150) with a half side of 50, so it begins at x = 100 and
    // misses 95. Scaled by 1.2 the half side is 60, the edge moves to 90 and the point is inside.
    button.GetTransform().localScale = {1.2f, 1.2f, 1};
    EXPECT_EQ(HitAt({95, 150}), "button");
    button.GetTransform().SetLocalEulerAngles({0, 0, 45});
    // The point is 45 pixels from the centre on both axes, inside the unturned square. After 45
    // degrees that diagonal offset, about 63.6, runs straight at a side only 60 away.
    EXPECT_EQ(HitAt({105, 105}), "") << "the turned square's corner is gone";
}

TEST_F(CanvasRaycastTest, AGraphicOffEveryCanvasLiesBelowTheCanvasesOfItsOrder) {
    auto& canvas = ui.MakeCanvas("canvas");
    Panel(canvas, "button", {0, 0}, {100, 100});
    // Created after the canvas and with an equal sorting order, yet it lies below: canvases come
    // first within an order, whatever the order of creation.
    auto& slide = ui.w.Create("slide area").AddComponent<engine::Graphic>();
    slide.fullScreen = true;
    EXPECT_EQ(HitAt({50, 50}), "button");
    EXPECT_EQ(HitAt({500, 900}), "slide area");
    slide.sortingOrder = 1;
    EXPECT_EQ(HitAt({50, 50}), "slide area") << "a higher order still wins";
}

// Enter and exit follow the pointer while it is down, and a lifted pointer leaves.
struct Hover : engine::Component, engine::IPointerEnterHandler, engine::IPointerExitHandler {
    // Keeps a reference to the caller's journal, so the vector has to outlive the component.
    Hover(std::vector<std::string>& into, std::string called) : journal(into), name(std::move(called)) {}
    void OnPointerEnter(const engine::PointerEventData&) override { journal.push_back(name + ":enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { journal.push_back(name + ":exit"); }
    std::vector<std::string>& journal;
    std::string name;
};

TEST_F(CanvasRaycastTest, ThePointerEntersAndLeavesWhatItIsOver) {
    std::vector<std::string> journal;
    auto& canvas = ui.MakeCanvas("canvas");
    auto& left = Panel(canvas, "left", {0, 0}, {100, 100}).GetObject();
    left.AddComponent<Hover>(journal, "left");
    Panel(left, "label", {10, 10}, {20, 20}); // a graphic without handlers: its parent is entered
    Panel(canvas, "right", {100, 0}, {100, 100}).GetObject().AddComponent<Hover>(journal, "right");

    // All six events are queued before a single frame, so they have to be worked through one by
    // one. Jumping to the last position would lose the visits in between. Moving from the label to
    // (50,50) writes nothing, because left remains the object entered.
    ui.input.PressPointer(0, {15, 15});
    ui.input.MovePointer(0, {50, 50});
    ui.input.MovePointer(0, {150, 50});
    ui.input.MovePointer(0, {500, 50});
    ui.input.MovePointer(0, {150, 60});
    // The pointer is still over right when it lifts, and the lift alone causes the last exit.
    ui.input.ReleasePointer(0);
    ui.w.Step();
    EXPECT_THAT(journal, testing::ElementsAre("left:enter", "left:exit", "right:enter", "right:exit",
                                              "right:enter", "right:exit"));
}

} // namespace
