// The event system sends each pointer to the topmost graphic under it and up its hierarchy to the
// handlers, starts drags at the threshold, and clicks only a release over the pressed object.
#include "engine/ui/EventSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "support/engine/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::PointerEventData;
using testing::ElementsAre;

namespace {

std::string Pixels(glm::vec2 v) {
    // The cast cuts off fractions instead of rounding, which is harmless while the tests use whole
    // pixels: a delta of -4 prints as -4.
    return "(" + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) + ")";
}

// Writes "name:event" lines, with the delta for drags, into a shared journal.
struct Recorder : engine::Component,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerClickHandler,
                  engine::IBeginDragHandler,
                  engine::IDragHandler,
                  engine::IEndDragHandler {
    // The journal is held by reference and shared by all recorders of a test, so one list shows
    // the order of events across objects.
    Recorder(std::vector<std::string>& into, std::string called) : journal(into), name(std::move(called)) {}
    void OnPointerDown(const PointerEventData& e) override { Note("down" + Pixels(e.position)); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData& e) override { Note("drag" + Pixels(e.delta)); }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }
    void Note(const std::string& what) { journal.push_back(name + ":" + what); }

    std::vector<std::string>& journal;
    std::string name;
};

// Only takes clicks: a button without drag handling.
struct ClickOnly : engine::Component, engine::IPointerClickHandler, engine::IPointerUpHandler {
    // Has no drag interface, so a press that travels far remains a possible click. The release is
    // recorded as well, to show that it arrives even when the click does not.
    explicit ClickOnly(std::vector<std::string>& into) : journal(into) {}
    void OnPointerClick(const PointerEventData&) override { journal.push_back("button:click"); }
    void OnPointerUp(const PointerEventData&) override { journal.push_back("button:up"); }
    std::vector<std::string>& journal;
};

class EventSystemTest : public testing::Test {
protected:
    engine::Graphic& AddGraphic(engine::Object& object, glm::vec2 position, glm::vec2 size, int order = 0) {
        // These graphics sit on no canvas: their place comes from screenRect and their stacking
        // from sortingOrder.
        auto& graphic = object.AddComponent<engine::Graphic>();
        graphic.screenRect = {position, size};
        graphic.sortingOrder = order;
        return graphic;
    }
    engine::Object& Panel(const char* name, glm::vec2 position = {0, 0}, glm::vec2 size = {200, 200}) {
        auto& object = w.Create(name);
        AddGraphic(object, position, size);
        // The recorder takes the object's name, which is what the journal lines begin with.
        object.AddComponent<Recorder>(journal, name);
        return object;
    }

    testing_support::HeadlessWorld w;
    // Input and event system are looked up from the world, so w has to be declared before both
    // references.
    engine::Input& input = engine::Input::Of(*w.world);
    engine::EventSystem& events = engine::EventSystem::Of(*w.world);
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, TheTopmostRaycastTargetIsHit) {
    struct Case {
        const char* what;
        int lowerOrder;
        bool upperTarget;
        bool upperEnabled;
        glm::vec2 point;
        const char* expected; // "" for none
    };
    // "lower" is enabled first, "upper" after it; they overlap on x 50..100.
    const Case cases[] = {
        {"the one enabled last lies on top", 0, true, true, {75, 10}, "upper"},
        {"a higher sorting order wins", 1, true, true, {75, 10}, "lower"},
        {"a graphic that is no raycast target lets the pointer through", 0, false, true, {75, 10}, "lower"},
        {"a disabled graphic is not hit", 0, true, false, {75, 10}, "lower"},
        {"only the lower one is there", 0, true, true, {25, 10}, "lower"},
        {"the right edge is outside", 0, true, true, {150, 10}, ""},
    };
    for (const Case& c : cases) {
        testing_support::HeadlessWorld world;
        auto& system = engine::EventSystem::Of(*world.world);
        // The order of these two calls is part of the test, since equal sorting orders are decided
        // by which graphic was enabled last.
        AddGraphic(world.Create("lower"), {0, 0}, {100, 100}, c.lowerOrder);
        auto& upper = AddGraphic(world.Create("upper"), {50, 0}, {100, 100});
        upper.raycastTarget = c.upperTarget;
        upper.SetEnabled(c.upperEnabled);
        const engine::Graphic* hit = system.RaycastTopmost(c.point);
        EXPECT_EQ(hit ? hit->GetObject().Name() : "", c.expected) << c.what;
    }
}

TEST_F(EventSystemTest, AFullScreenGraphicCoversTheInputScreen) {
    auto& graphic = w.Create("screen").AddComponent<engine::Graphic>();
    graphic.fullScreen = true;
    // The graphic gets no rectangle and takes its extent from this size: pixels 0 to 299 across
    // are on it, 300 and -1 are not.
    input.SetScreen(300, 600, 0);
    EXPECT_EQ(events.RaycastTopmost({299, 599}), &graphic);
    EXPECT_EQ(events.RaycastTopmost({300, 10}), nullptr);
    EXPECT_EQ(events.RaycastTopmost({-1, 10}), nullptr);
}

TEST_F(EventSystemTest, EventsGoUpToTheFirstObjectThatHandlesThem) {
    auto& parent = w.Create("parent");
    parent.AddComponent<Recorder>(journal, "parent");
    // Only the child has a graphic and only the parent has handlers, so the hit and the events
    // land on different objects. The click also counts, because press and release lead up to the
    // same parent.
    AddGraphic(parent.CreateChild("label"), {0, 0}, {100, 100}); // no handlers of its own
    input.PressPointer(0, {10, 10});
    // Press and release arrive within one frame, and both are still handled, in order, with the
    // release reported before the click.
    input.ReleasePointer(0);
    w.Step();
    EXPECT_THAT(journal, ElementsAre("parent:down(10,10)", "parent:up", "parent:click"));
}

TEST_F(EventSystemTest, ADragStartsAtTheThresholdAndReportsMovesSinceThePreviousEvent) {
    Panel("panel");
    input.PressPointer(0, {100, 100});
    input.MovePointer(0, {105, 100}); // 5 pixels: not yet a drag
    w.Step();
    EXPECT_THAT(journal, ElementsAre("panel:down(100,100)"));
    journal.clear();

    // This move reaches the threshold, so it both begins the drag and is reported as its first
    // step. The delta counts from the previous event at x = 105 and not from the press at 100,
    // which gives 5; the next is 130 - 110 = 20.
    input.MovePointer(0, {110, 100}); // 10 pixels from the press
    input.MovePointer(0, {130, 96});
    w.Step();
    EXPECT_THAT(journal, ElementsAre("panel:begin", "panel:drag(5,0)", "panel:drag(20,-4)"));
    journal.clear();

    input.ReleasePointer(0);
    w.Step();
    // The release is reported before the end of the drag, and no click follows although the
    // pointer is still over the panel.
    EXPECT_THAT(journal, ElementsAre("panel:up", "panel:end")) << "a drag is no click";
}

TEST_F(EventSystemTest, TheThresholdIsTheEventSystemsSetting) {
    Panel("panel");
    events.pixelDragThreshold = 30;
    input.PressPointer(0, {100, 100});
    // 20 pixels would start a drag at the default threshold but stay below the 30 set here.
    input.MovePointer(0, {120, 100});
    w.Step();
    EXPECT_THAT(journal, ElementsAre("panel:down(100,100)"));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedObject) {
    auto& button = w.Create("button");
    AddGraphic(button, {0, 0}, {100, 100});
    button.AddComponent<ClickOnly>(journal);

    input.PressPointer(0, {50, 50});
    // 40 pixels from the press. With no drag handler on the object or above it no drag begins, so
    // the click survives.
    input.MovePointer(0, {90, 50}); // far, but nothing here drags
    input.ReleasePointer(0);
    w.Step();
    EXPECT_THAT(journal, ElementsAre("button:up", "button:click"));
    journal.clear();

    input.PressPointer(0, {50, 50});
    // The button ends at x = 100, so the release happens over nothing. The button still hears it,
    // but the click is dropped.
    input.MovePointer(0, {150, 50}); // off the button
    input.ReleasePointer(0);
    w.Step();
    EXPECT_THAT(journal, ElementsAre("button:up")) << "the pressed object hears the release wherever it is";
}

TEST_F(EventSystemTest, EachFingerHasItsOwnPressAndDrag) {
    Panel("left", {0, 0}, {100, 200});
    Panel("right", {100, 0}, {100, 200});
    input.PressPointer(1, {50, 50});
    input.PressPointer(2, {150, 50});
    w.Step();
    input.MovePointer(1, {50, 80});
    // Ten pixels from finger 2's own press, just enough to start its drag. Measured from finger
    // 1's last event at (50,80) the delta would be (90,-30) and not (-10,0).
    input.MovePointer(2, {140, 50}); // onto its own start: measured from finger 2's press, not finger 1's
    // Finger 1's previous event was at (50,80), so the delta is (-30,0) even though finger 2 moved
    // in between.
    input.MovePointer(1, {20, 80});  // into its own panel still, whatever lies under it
    w.Step();
    EXPECT_THAT(journal,
                ElementsAre("left:down(50,50)", "right:down(150,50)", "left:begin", "left:drag(0,30)",
                            "right:begin", "right:drag(-10,0)", "left:drag(-30,0)"));
}

TEST_F(EventSystemTest, ADestroyedOrDisabledHandlerHearsNothingMore) {
    auto& panel = Panel("panel");
    auto& other = Panel("other", {300, 0});
    input.PressPointer(0, {10, 10});
    input.PressPointer(1, {310, 10});
    w.Step();
    // Drops the two presses, so whatever is found at the end was sent after the handlers went
    // away.
    journal.clear();
    // The event system still has a press under way on this panel. The move of 50 pixels would
    // start a drag and the release would follow, so all of it must be dropped without reaching the
    // freed recorder.
    w.world->DestroyImmediate(panel);
    // Here the object and its graphic remain and only the handler is switched off; the release of
    // finger 1 must pass it by too.
    other.GetComponent<Recorder>()->SetEnabled(false);
    input.MovePointer(0, {60, 10});
    input.ReleasePointer(0);
    input.ReleasePointer(1);
    w.Step();
    EXPECT_TRUE(journal.empty());
}

} // namespace
