// Rectangle transforms place a rectangle in its parent's by anchors, pivot, position and size, in
// canvas units; the canvas scale factor turns them into pixels, and the Transform's scale and
// rotation apply around the pivot.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "support/engine/UiWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Rect;
using engine::RectTransformDef;

namespace {

// Compares position and size with a small tolerance, since scaling and turning leave rounding
// errors in the floats.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.position.x, expected.position.x, 1e-3f) << what;
    EXPECT_NEAR(actual.position.y, expected.position.y, 1e-3f) << what;
    EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f) << what;
    EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f) << what;
}

TEST(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleOnAnyScreen) {
    struct Case {
        const char* what;
        // The five pairs are the lower anchor, upper anchor, pivot, position and size. The size is
        // added to the span between the anchors, so it is the full size when they coincide and a
        // margin, often negative, when they do not.
        RectTransformDef def;
        Rect expected; // canvas units in the 1080 x 1920 canvas
    };
    // Take the margins case: the size is 1080 - 40 = 1040 by 1920 - 100 = 1820. The pivot sits at
    // the middle of the parent moved by (0, -10), which is (540, 950), and half the size below
    // that gives the corner (20, 40). For the bar along the top the pivot is the upper edge, so it
    // starts at 1920 - 150 = 1770.
    const Case cases[] = {
        {"stretched over the parent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {{0, 0}, {1080, 1920}}},
        {"stretched with margins, moved down",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-40, -100}},
         {{20, 40}, {1040, 1820}}},
        {"a bar along the top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}}, {{0, 1770}, {1080, 150}}},
        {"the top-right corner, inset",
         {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}},
         {{860, 1790}, {200, 100}}},
        {"the bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}}, {{10, 20}, {50, 60}}},
        {"centred, raised",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {300, 200}},
         {{390, 960}, {300, 200}}},
        {"centre anchor, pivot at its own top",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {300, 200}},
         {{390, 760}, {300, 200}}},
    };
    struct Screen {
        int width;
        int height;
        float scale;
    };
    // Both screens have the shape of the reference, so the canvas stays 1080 x 1920 units. Rect()
    // must therefore be the same on both while ScreenRect() is halved on the second, as with the
    // inset corner: 860 becomes 430.
    for (const Screen screen : {Screen{1080, 1920, 1.f}, Screen{540, 960, 0.5f}}) {
        testing_support::UiWorld ui(screen.width, screen.height);
        auto& canvas = ui.MakeCanvas("canvas");
        EXPECT_FLOAT_EQ(canvas.GetComponent<engine::Canvas>()->scaleFactor(), screen.scale);
        // The rectangles pile up as siblings in one canvas, which does no harm because each is
        // placed from its parent alone.
        for (const Case& c : cases) {
            const auto& placed = *ui.Place(canvas, c.what, c.def).GetComponent<engine::RectTransform>();
            ExpectRect(placed.Rect(), c.expected, c.what);
            ExpectRect(placed.ScreenRect(),
                       {c.expected.position * screen.scale, c.expected.size * screen.scale}, c.what);
        }
    }
}

TEST(RectTransformTest, AChildIsPlacedInItsParentsRectangle) {
    testing_support::UiWorld ui(540, 960);
    auto& canvas = ui.MakeCanvas("canvas");
    auto& panel = ui.Place(canvas, "panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400}});
    // Stretched across the panel's width less 20, so 600 - 20 = 580 wide and 10 in from each side;
    // the vertical pivot at 0 puts its lower edge 10 up.
    auto& child = ui.Place(panel, "child", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 50}});
    const auto& placed = *child.GetComponent<engine::RectTransform>();
    ExpectRect(placed.Rect(), {{10, 10}, {580, 50}}, "in the panel, from its bottom-left");
    // The panel lies at (240, 760) canvas units: its child at (250, 770), halved on this screen.
    ExpectRect(placed.ScreenRect(), {{125, 385}, {290, 25}}, "on screen");
    ExpectRect(canvas.AddComponent<engine::RectTransform>().Rect(), {{0, 0}, {1080, 1920}},
               "a root canvas's own rectangle is the canvas");
}

TEST(RectTransformTest, TheTransformScalesRotatesAndOffsetsAroundThePivot) {
    struct Case {
        const char* what;
        glm::vec2 pivot;
        glm::vec3 scale;
        float degrees; // about z
        glm::vec3 offset;
        Rect expected; // pixels; the rectangle is 200 x 100 with its pivot point at (500, 500)
    };
    // The pivot point stays at (500, 500) while the rest moves around it. Scaled by 1.2 about the
    // centre, the left edge is at 500 - 1.2 * 100 = 380; scaled by 2 about the corner, the
    // rectangle grows up and to the right only. A quarter turn swaps width and height, and the
    // offset's z has no effect on screen.
    const Case cases[] = {
        {"untouched", {0.5f, 0.5f}, {1, 1, 1}, 0, {0, 0, 0}, {{400, 450}, {200, 100}}},
        {"punch-scaled about its centre",
         {0.5f, 0.5f},
         {1.2f, 1.2f, 1},
         0,
         {0, 0, 0},
         {{380, 440}, {240, 120}}},
        {"scaled about its bottom-left corner", {0, 0}, {2, 2, 1}, 0, {0, 0, 0}, {{500, 500}, {400, 200}}},
        {"turned a quarter", {0.5f, 0.5f}, {1, 1, 1}, 90, {0, 0, 0}, {{450, 400}, {100, 200}}},
        {"moved by its local position", {0.5f, 0.5f}, {1, 1, 1}, 0, {30, -40, 7}, {{430, 410}, {200, 100}}},
    };
    testing_support::UiWorld ui;
    auto& canvas = ui.MakeCanvas("canvas");
    for (const Case& c : cases) {
        auto& object = ui.Place(canvas, c.what, {{0, 0}, {0, 0}, c.pivot, {500, 500}, {200, 100}});
        // The transform is changed after placing and read straight back through ScreenRect(), with
        // no layout or draw call between.
        auto& transform = object.GetTransform();
        transform.localScale = c.scale;
        transform.SetLocalEulerAngles({0, 0, c.degrees});
        transform.localPosition = c.offset;
        ExpectRect(object.GetComponent<engine::RectTransform>()->ScreenRect(), c.expected, c.what);
    }
}

TEST(RectTransformTest, AParentsScaleCarriesItsChildren) {
    testing_support::UiWorld ui;
    auto& canvas = ui.MakeCanvas("canvas");
    // Halved about its bottom-left pivot, the panel covers 100 to 300 each way. The child in its
    // top-right corner is halved as well, to 50, and so starts at 300 - 50 = 250.
    auto& panel = ui.Place(canvas, "panel", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400}});
    panel.GetTransform().localScale = {0.5f, 0.5f, 1};
    auto& child = ui.Place(panel, "child", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    ExpectRect(child.GetComponent<engine::RectTransform>()->ScreenRect(), {{250, 250}, {50, 50}},
               "the top-right corner of the halved panel");
}

TEST(RectTransformTest, ScreenPositionIsThePivotAndSettingItMovesOnlyTheLocalOffset) {
    // On a half-size screen, inside a panel that is turned a quarter and doubled.
    testing_support::UiWorld ui(540, 960);
    auto& canvas = ui.MakeCanvas("canvas");
    auto& panel = ui.Place(canvas, "panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    panel.GetTransform().localScale = {2, 2, 1};
    auto& item = ui.Place(panel, "item", {{0, 0}, {0, 0}, {1, 0}, {100, 50}, {80, 60}});
    auto& placed = *item.GetComponent<engine::RectTransform>();
    // A depth other than zero, so the test can show further down that moving the item on screen
    // keeps it.
    item.GetTransform().localPosition = {0, 0, 5};
    // The pivot lies 100 left of and 150 below the panel's centre (canvas units); turned a quarter
    // and doubled that is 300 right and 200 down, halved on this screen, from the centre at (270, 480).
    EXPECT_NEAR(placed.ScreenPosition().x, 270 + 150, 1e-3f);
    EXPECT_NEAR(placed.ScreenPosition().y, 480 - 100, 1e-3f);
    // A pivot of (1, 0) is the item's bottom-right corner before any turn, which is the corner at
    // index 1.
    EXPECT_NEAR(placed.ScreenPosition().x, placed.ScreenCorners()[1].x, 1e-3f) << "the pivot is a corner";
    EXPECT_NEAR(placed.ScreenPosition().y, placed.ScreenCorners()[1].y, 1e-3f);

    // Setting a position has to undo the canvas scale, the doubling and the quarter turn in turn.
    // One pixel to the right is 2 canvas units, 1 unit inside the doubled panel, and after turning
    // back a local offset of (0, -1). The half pixel shows that nothing is rounded.
    for (const glm::vec2 pixel : {glm::vec2(100, 700), glm::vec2(0, 0), glm::vec2(539.5f, 12)}) {
        placed.SetScreenPosition(pixel);
        EXPECT_NEAR(placed.ScreenPosition().x, pixel.x, 1e-3f);
        EXPECT_NEAR(placed.ScreenPosition().y, pixel.y, 1e-3f);
    }
    EXPECT_EQ(placed.anchoredPosition, glm::vec2(100, 50)) << "the layout stays";
    EXPECT_EQ(item.GetTransform().localPosition.z, 5.f);

    // For the root canvas the call must change nothing, since its rectangle is the screen itself.
    auto& root = canvas.AddComponent<engine::RectTransform>();
    root.SetScreenPosition({10, 10});
    EXPECT_EQ(canvas.GetTransform().localPosition, glm::vec3(0.f)) << "a root canvas fills the screen";
}

TEST(CanvasTest, TheScaleFactorMatchesTheWidthTheHeightOrABlend) {
    struct Case {
        const char* what;
        glm::vec2 screen;
        float match;
        float expected;
    };
    // The blend multiplies powers of the two ratios rather than averaging them. Twice the width at
    // the reference height, blended half way, gives the square root of 2 * 1, about 1.414, where
    // an average would give 1.5. When both ratios agree, as on the half-size screen, the match
    // value makes no difference.
    const Case cases[] = {
        {"the reference screen", {1080, 1920}, 0, 1},
        {"half the reference", {540, 960}, 1, 0.5f},
        {"a taller phone, matching the width", {1080, 2340}, 0, 1},
        {"a taller phone, matching the height", {1080, 2340}, 1, 2340.f / 1920.f},
        {"twice as wide, blended half way", {2160, 1920}, 0.5f, std::sqrt(2.f)},
    };
    testing_support::UiWorld ui;
    // Indexing the returned pointer with 0 is the same as dereferencing it, so the component has
    // to exist.
    auto& canvas = ui.MakeCanvas("canvas").GetComponent<engine::Canvas>()[0];
    for (const Case& c : cases) {
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.expected, 1e-5f) << c.what;
    }
    auto& nested = canvas.GetObject().CreateChild("nested").AddComponent<engine::Canvas>();
    // Its own resolution would give ratios of 5.4 and 9.6 on this screen, far from the root's 0.5,
    // so an ignored parent could not go unnoticed.
    nested.referenceResolution = {100, 100};
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_FLOAT_EQ(nested.ScaleFactorFor({540, 960}), canvas.ScaleFactorFor({540, 960}))
        << "a nested canvas keeps its root's scale";
}

} // namespace
