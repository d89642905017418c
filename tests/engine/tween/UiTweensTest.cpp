// UI tweens: fades of canvas groups and graphics, colours and anchored positions move from the
// value at the first play (eased OutQuad unless told otherwise), end exactly, touch nothing else
// and stop with their component.
#include "engine/tween/UiTweens.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using engine::Tween;

namespace {

// A power of two, so the frame times add up without rounding: 8 frames are exactly half a second
// and 16 exactly one. The tests need no spare frame to reach the end.
constexpr float kStep = 1.f / 16;
constexpr float kTolerance = 1e-5f;

class UiTweensTest : public testing::Test {
protected:
    UiTweensTest() {
        // The colour channels differ from one another, as do the two coordinates, so a tween that
        // writes the wrong field is noticed.
        graphic.color = {0.2f, 0.4f, 0.6f, 1};
        rect.anchoredPosition = {10, 20};
    }

    void Run(int frames) {
        // Real time moves on by the same step that is passed as the frame's length, so both clocks
        // agree.
        for (int i = 0; i < frames; ++i)
            world.RunFrame(kStep, world.GetTime().realtimeSinceStartup + kStep);
    }

public: // for the cases' set-up functions
    // The set-up functions receive a UiTweensTest&, and a derived test may reach protected members
    // only through its own type, hence the public section. The order matters as well: each member
    // below is made from the ones above it.
    testing_support::HeadlessWorld w;
    engine::World& world = *w.world;
    engine::Object& object = w.Create("panel");
    engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
    engine::Graphic& graphic = object.AddComponent<engine::Graphic>();
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
};

TEST_F(UiTweensTest, EachTweenMovesOnlyItsPropertyAndEndsExactly) {
    struct Case {
        const char* name;
        std::function<Tween(UiTweensTest&)> start;
        // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75. For the graphic's fade from 1 to 0.2 that
        // gives 1 - 0.8 * 0.75 = 0.4.
        std::vector<float> middle; // half the time: three quarters of the way
        std::vector<float> end;
    };
    // group alpha, graphic r g b a, anchored x y
    const Case cases[] = {
        {"fade a group",
         [](UiTweensTest& t) { return engine::DOFade(t.world, t.group, 0, 1); },
         {0.25f, 0.2f, 0.4f, 0.6f, 1, 10, 20},
         {0, 0.2f, 0.4f, 0.6f, 1, 10, 20}},
        {"fade a graphic",
         [](UiTweensTest& t) { return engine::DOFade(t.world, t.graphic, 0.2f, 1); },
         {1, 0.2f, 0.4f, 0.6f, 0.4f, 10, 20},
         {1, 0.2f, 0.4f, 0.6f, 0.2f, 10, 20}},
        {"colour a graphic",
         [](UiTweensTest& t) {
             // Red goes from 0.2 to 0.2 + 0.8 * 0.75 = 0.8, and the channels heading for 0 keep a
             // quarter of their start.
             return engine::DOColor(t.world, t.graphic, {1, 0, 0, 0}, 1);
         },
         {1, 0.8f, 0.1f, 0.15f, 0.25f, 10, 20},
         {1, 1, 0, 0, 0, 10, 20}},
        {"anchored position",
         [](UiTweensTest& t) {
             // x is 10 + 100 * 0.75 = 85 and y is 20 - 40 * 0.75 = -10.
             return engine::DOAnchorPos(t.world, t.rect, {110, -20}, 1);
         },
         {1, 0.2f, 0.4f, 0.6f, 1, 85, -10},
         {1, 0.2f, 0.4f, 0.6f, 1, 110, -20}},
        {"anchored x and y at once",
         [](UiTweensTest& t) {
             // Two tweens run on one component, and each has to leave the other's axis alone. Only
             // the handle of the x tween is returned; the y tween is checked through the values.
             engine::DOAnchorPosY(t.world, t.rect, -20, 1);
             return engine::DOAnchorPosX(t.world, t.rect, 110, 1);
         },
         {1, 0.2f, 0.4f, 0.6f, 1, 85, -10},
         {1, 0.2f, 0.4f, 0.6f, 1, 110, -20}},
    };
    // Lists the fields in the order used by the middle and end vectors of the cases, so the two
    // have to be changed together.
    const auto read = [this] {
        const engine::Color& c = graphic.color;
        return std::vector<float>{
            group.alpha, c.r, c.g, c.b, c.a, rect.anchoredPosition.x, rect.anchoredPosition.y};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one set of components, so each begins by undoing what the last one left
        // behind.
        group.alpha = 1;
        graphic.color = {0.2f, 0.4f, 0.6f, 1};
        rect.anchoredPosition = {10, 20};
        Tween t = c.start(*this);
        Run(8);
        const std::vector<float> middle = read();
        for (std::size_t i = 0; i < middle.size(); ++i)
            EXPECT_NEAR(middle[i], c.middle[i], kTolerance) << "field " << i;
        Run(8);
        EXPECT_EQ(read(), c.end);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(UiTweensTest, KillAndCompleteByComponentAndDestructionStopThem) {
    Tween fade = engine::DOFade(world, group, 0, 1);
    Tween colour = engine::DOColor(world, graphic, {0, 0, 0, 0}, 1);
    Tween move = engine::DOAnchorPosX(world, rect, 50, 1);
    Run(2);
    // Stops the fade where it is: after 2 of 16 frames alpha is still well above 0. Complete on
    // the next line jumps the colour to its end instead. Neither touches the move, which is keyed
    // by the rect transform.
    EXPECT_EQ(engine::Tweens::Kill(world, &group), 1);
    EXPECT_EQ(engine::Tweens::Complete(world, &graphic), 1);
    EXPECT_GT(group.alpha, 0);
    EXPECT_EQ(graphic.color.a, 0);
    EXPECT_TRUE(move.IsActive());
    // Frees all three components, so the references to them are not used again after this.
    world.DestroyImmediate(object);
    Run(2); // a write into the freed component would trip the address sanitizer
    EXPECT_FALSE(move.IsActive());
}

} // namespace
