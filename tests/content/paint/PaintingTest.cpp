// The painter of the content's pictures: shape distances inside, on and outside each shape, polygons
// too short to be one, blending that keeps straight alpha (edges keep their colour), soft edges, the
// block skipping that must paint exactly what a pixel-by-pixel evaluation would, and canvases that
// take coordinates in larger units.
#include "content/paint/Canvas.h"
#include "content/paint/Shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace paint = content::paint;
using glm::vec2;
using paint::Canvas;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHeartScale = 10 / 1.15f; // a heart of size 10: its unit outline scaled up

// Expected distances are signed: negative inside the shape, zero on its edge, positive outside.
struct DistanceCase {
    std::string name;
    paint::Shape shape;
    vec2 point;
    float expected;
};

TEST(PaintShapeTest, DistancesInsideOnAndOutside) {
    const paint::Shape square = paint::Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Box takes half sizes, so the bar is 20 long and 2 high. After a quarter turn it stands
    // upright: (0, 8) is then 1 inside its long side and (8, 0) is 7 outside.
    const paint::Shape bar = paint::Box({0, 0}, {10, 1});
    // Some expected values by hand. The rounded corner's arc is centred on (8, 3), so (10, 5) lies
    // sqrt(8) from it, less the radius 2. A ring of width 2 reaches 1 to either side of its
    // radius, so its centre is 10 - 1 = 9 away. The arc's nearest end to (0, -10) is (10, 0),
    // sqrt(200) away, less the half width 1. Subtracting takes the larger of the first distance
    // and the negated second: at the centre max(-10, 5) = 5, at (7, 0) max(-3, -2) = -2.
    const DistanceCase cases[] = {
        {"circle centre", paint::Circle({0, 0}, 10), {0, 0}, -10},
        {"circle outside", paint::Circle({0, 0}, 10), {13, 0}, 3},
        {"box centre", paint::Box({0, 0}, {10, 5}), {0, 0}, -5},
        {"box side", paint::Box({0, 0}, {10, 5}), {13, 0}, 3},
        {"rounded corner", paint::Box({0, 0}, {10, 5}, 2), {10, 5}, std::sqrt(8.f) - 2},
        {"capsule side", paint::Capsule({0, 0}, {10, 0}, 2), {5, 3}, 1},
        {"capsule end", paint::Capsule({0, 0}, {10, 0}, 2), {-3, 0}, 1},
        {"ring band", paint::Ring({0, 0}, 10, 2), {10, 0}, -1},
        {"ring hole", paint::Ring({0, 0}, 10, 2), {0, 0}, 9},
        {"arc inside its span", paint::Arc({0, 0}, 10, 2, 0, kPi / 2), {0, 10}, -1},
        {"arc beyond its ends", paint::Arc({0, 0}, 10, 2, 0, kPi / 2), {0, -10}, std::sqrt(200.f) - 1},
        {"arc across the wrap", paint::Arc({0, 0}, 10, 2, 1.5f * kPi, 0.5f * kPi), {10, 0}, -1},
        {"polygon inside", square, {5, 5}, -5},
        {"polygon outside", square, {15, 5}, 5},
        {"star tip", paint::Star({0, 0}, 10, 4, 5), {0, 10}, 0},
        {"heart tip", paint::Heart({0, 0}, 10), {0, -4.8f}, 0},
        {"heart above a lobe", paint::Heart({0, 0}, 10), vec2(0.25f, 2) * kHeartScale + vec2(0, -4.8f),
         (1.25f - std::sqrt(2.f) / 4) * kHeartScale},
        {"grown", paint::Grown(paint::Circle({0, 0}, 10), 2), {12, 0}, 0},
        {"subtracted hole", paint::Subtract(paint::Circle({0, 0}, 10), paint::Circle({0, 0}, 5)), {0, 0}, 5},
        {"subtracted rim", paint::Subtract(paint::Circle({0, 0}, 10), paint::Circle({0, 0}, 5)), {7, 0}, -2},
        {"union", paint::Union(paint::Circle({0, 0}, 1), paint::Circle({10, 0}, 1)), {10, 0}, -1},
        {"intersection", paint::Intersect(paint::Circle({0, 0}, 5), paint::Circle({6, 0}, 5)), {0, 0}, 1},
        {"moved", paint::Moved(paint::Circle({0, 0}, 1), {5, 5}), {5, 5}, -1},
        {"rotated a quarter", paint::Rotated(bar, {0, 0}, kPi / 2), {0, 8}, -1},
        {"rotated, old axis", paint::Rotated(bar, {0, 0}, kPi / 2), {8, 0}, 7},
    };
    for (const DistanceCase& c : cases)
        EXPECT_NEAR(c.shape.distance(c.point), c.expected, 1e-3f) << c.name;
}

TEST(PaintShapeTest, BoundsHoldTheShape) {
    const paint::Shape shapes[] = {
        paint::Rotated(paint::Box({20, 10}, {12, 3}, 2), {16, 16}, 0.6f),
        paint::Star({16, 16}, 12, 5, 5, 0.3f),
        paint::Grown(paint::Capsule({6, 6}, {26, 20}, 3), 2),
        paint::Arc({16, 16}, 10, 4, -1.f, 2.f),
    };
    // Checked in one direction only: a sample outside the box must not be inside the shape, while
    // a box larger than needed passes. The grid reaches past the shapes on all sides, so a box cut
    // too short on one side shows up.
    for (const paint::Shape& shape : shapes)
        for (float y = -4; y < 36; y += 0.5f)
            for (float x = -4; x < 36; x += 0.5f) {
                const vec2 p(x, y);
                const bool outsideBox =
                    p.x < shape.min.x || p.y < shape.min.y || p.x > shape.max.x || p.y > shape.max.y;
                if (outsideBox) {
                    // The small negative limit forgives rounding where the shape's edge touches
                    // its box.
                    ASSERT_GT(shape.distance(p), -1e-4f) << "inside at " << x << ", " << y;
                }
            }
}

// A polygon needs three corners: fewer cover nothing, painted alone, softly or cut out of another
// shape, instead of reading corners that are not there.
TEST(PaintShapeTest, APolygonOfFewerThanThreePointsCoversNothing) {
    // No points, one point, a line, and two points in the same place, whose edge has zero length.
    const std::vector<std::vector<vec2>> tooFew = {{}, {{4, 4}}, {{1, 1}, {7, 7}}, {{4, 4}, {4, 4}}};
    for (const std::vector<vec2>& points : tooFew) {
        SCOPED_TRACE(std::to_string(points.size()) + " points");
        const paint::Shape polygon = paint::Polygon(points);
        Canvas canvas(8, 8);
        canvas.Paint(polygon, engine::Color(1, 0, 0, 1));
        // The soft edge reaches beyond the outline, so even a polygon without area would leave
        // marks here if its distance came near zero.
        canvas.PaintSoft(polygon, 3, engine::Color(1, 0, 0, 1));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(canvas.At(x, y).a, 0) << "painted at " << x << ", " << y;
        // The box spans the whole canvas, and border pixel centres lie 0.5 inside it, which is
        // full coverage. Exact blue is therefore expected everywhere unless the polygon cuts
        // something away.
        canvas.Paint(paint::Subtract(paint::Box({4, 4}, {4, 4}), polygon), engine::Color(0, 0, 1, 1));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(canvas.At(x, y), engine::Color(0, 0, 1, 1)) << "a hole at " << x << ", " << y;
    }
}

TEST(PaintCanvasTest, EdgesKeepTheirColourWithPartialAlpha) {
    Canvas canvas(32, 32);
    // On row 16 the centre of pixel 26 is about 10.51 from the circle's centre, 0.21 outside the
    // edge, which gives a coverage of about 0.29. Pixel 25 is fully covered and pixel 27 not at
    // all; pixel 5 mirrors pixel 26 on the left.
    canvas.Paint(paint::Circle({16, 16}, 10.3f), engine::Color(1, 0, 0, 1));
    const engine::Color centre = canvas.At(16, 16), corner = canvas.At(0, 0);
    EXPECT_EQ(centre, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(corner.a, 0.f);
    int edges = 0;
    for (int x = 0; x < 32; ++x) {
        const engine::Color c = canvas.At(x, 16);
        if (c.a <= 0 || c.a >= 1) continue;
        ++edges;
        // Red stays 1 because coverage goes into alpha alone; a colour multiplied by its alpha
        // would read about 0.29 here.
        EXPECT_FLOAT_EQ(c.r, 1) << "a dark fringe at x " << x;
        EXPECT_FLOAT_EQ(c.g, 0);
    }
    EXPECT_EQ(edges, 2) << "one partly covered pixel on each side of the row";
}

struct BlendCase {
    const char* name;
    std::optional<engine::Color> below; // none: the canvas as made
    engine::Color paint;
    engine::Color expected;
};

TEST(PaintCanvasTest, HalfTransparentPaintMixesWithWhatIsBelow) {
    // The last case worked out: alpha is 0.5 + 0.5 * (1 - 0.5) = 0.75. Red contributes 0.5 * 0.5 =
    // 0.25 and blue 0.5, and dividing by 0.75 gives 1/3 and 2/3.
    const BlendCase cases[] = {
        // Over nothing, the colour stays whole and only the alpha is partial.
        {"over nothing", std::nullopt, {0.2f, 0.4f, 0.6f, 0.5f}, {0.2f, 0.4f, 0.6f, 0.5f}},
        {"over opaque black", engine::Color(0, 0, 0, 1), {1, 1, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 1}},
        // What shows through is weighed by its own alpha too.
        {"over half-transparent red",
         engine::Color(1, 0, 0, 0.5f),
         {0, 0, 1, 0.5f},
         {1 / 3.f, 0, 2 / 3.f, 0.75f}},
    };
    // Covers the whole canvas, so the pixel read below has full coverage and only the paint's own
    // alpha takes part in the mix.
    const paint::Shape all = paint::Box({4, 4}, {4, 4});
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(8, 8);
        if (c.below) canvas.Paint(all, *c.below);
        canvas.Paint(all, c.paint);
        const engine::Color got = canvas.At(3, 3);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-6f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-6f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-6f);
    }
}

TEST(PaintCanvasTest, FillReplacesEveryPixelAlphaAndAll) {
    Canvas canvas(4, 2, 4); // a unit of 4 pixels: positions 0..1 across
    // Opaque red goes under the fill first, so a fill that blended instead of replacing would
    // leave red and a higher alpha behind.
    canvas.Paint(paint::Box({0.5f, 0.25f}, {0.5f, 0.25f}), engine::Color(1, 0, 0, 1));
    canvas.Fill([](vec2 p) { return engine::Color(p.x, p.y, 0, 0.25f); });
    // The centre of pixel 0 is 0.5 / 4 = 0.125 and that of pixel 3 is 3.5 / 4 = 0.875. These
    // fractions are exact in binary, so plain equality works.
    EXPECT_EQ(canvas.At(0, 0), engine::Color(0.125f, 0.125f, 0, 0.25f)) << "pixel centres, in units";
    EXPECT_EQ(canvas.At(3, 1), engine::Color(0.875f, 0.375f, 0, 0.25f));
}

TEST(PaintCanvasTest, SoftPaintFadesAcrossTheEdgeOnly) {
    Canvas canvas(64, 8);
    constexpr float kEdge = 32, kSoftness = 6;
    // The box runs from -32 to 32 across and from -4 to 12 in height. Its other sides are more
    // than the softness away from row 4, so only the edge at x 32 shapes the fade read there.
    canvas.PaintSoft(paint::Box({0, 4}, {kEdge, 8}), kSoftness, engine::Color(0, 0, 0, 1));
    // Above the highest possible alpha, so the first pixel passes the comparison.
    float previous = 2;
    for (int x = 0; x < 64; ++x) {
        const float a = canvas.At(x, 4).a, centre = static_cast<float>(x) + 0.5f;
        EXPECT_LE(a, previous) << "x " << x;
        // The fade spans 26 to 38: pixel 25, centred on 25.5, must be full and pixel 38, centred
        // on 38.5, empty. In between the test asks only that alpha does not rise, leaving the
        // curve open.
        if (centre <= kEdge - kSoftness) {
            EXPECT_FLOAT_EQ(a, 1) << "x " << x;
        }
        if (centre >= kEdge + kSoftness) {
            EXPECT_FLOAT_EQ(a, 0) << "x " << x;
        }
        previous = a;
    }
    // This pixel's centre is at 32.5, half a unit past the edge, so its alpha is near one half but
    // not exactly that.
    EXPECT_NEAR(canvas.At(32, 4).a, 0.5f, 0.1f);
}

// Painting judges whole blocks of pixels by their centre; every pixel must still get the coverage
// its own distance gives, for shapes with holes, thin parts and edges across the blocks.
TEST(PaintCanvasTest, BlocksPaintWhatEachPixelWouldGet) {
    // The ring is 1.5 pixels wide and the capsule 1.2, both thin enough to cross a block while
    // missing its centre.
    const paint::Shape shapes[] = {
        paint::Subtract(paint::Circle({40, 40}, 30), paint::Box({40, 40}, {12, 5}, 3)),
        paint::Ring({33, 47}, 21, 1.5f),
        paint::Rotated(paint::Star({40, 40}, 34, 12, 6), {40, 40}, 0.2f),
        paint::Union(paint::Capsule({3, 3}, {77, 70}, 0.6f), paint::Circle({70, 12}, 3)),
    };
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        Canvas canvas(80, 80);
        canvas.Paint(shapes[i], engine::Color(1, 1, 1, 1));
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                const float d =
                    shapes[i].distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                // Coverage falls from 1 to 0 over one pixel centred on the edge: a distance of
                // -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
                ASSERT_NEAR(canvas.At(x, y).a, std::clamp(0.5f - d, 0.f, 1.f), 1e-5f)
                    << "shape " << i << " at " << x << ", " << y;
            }
    }
}

// A canvas whose unit is its width takes texture coordinates: it paints what a canvas in pixels
// paints with every size scaled up, and its shaders and softness are in the same units.
TEST(PaintCanvasTest, ACanvasInLargerUnitsPaintsTheScaledPicture) {
    constexpr int kSize = 32;
    constexpr float kUnit = kSize;
    // The shader receives positions in the canvas's own units, so dividing by the canvas height in
    // those units gives both canvases the same red: row 16 is 16.5 / 32 in one and 0.515625 / 1 in
    // the other.
    const auto byHeight = [](float top) {
        return [top](vec2 p) { return engine::Color(p.y / top, 0, 0, 1); };
    };
    Canvas inPixels(kSize, kSize), inUnits(kSize, kSize, kUnit);
    inPixels.Paint(paint::Ring({16, 12}, 9, 3), byHeight(kSize));
    inUnits.Paint(paint::Ring(vec2(16, 12) / kUnit, 9 / kUnit, 3 / kUnit), byHeight(1));
    // The soft rim overlaps the ring, so blending over existing paint is compared as well as the
    // shapes alone.
    inPixels.PaintSoft(paint::Circle({8, 24}, 5), 4, engine::Color(0, 0, 1, 0.5f));
    inUnits.PaintSoft(paint::Circle(vec2(8, 24) / kUnit, 5 / kUnit), 4 / kUnit, engine::Color(0, 0, 1, 0.5f));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const engine::Color a = inPixels.At(x, y), b = inUnits.At(x, y);
            ASSERT_NEAR(a.r, b.r, 1e-4f) << x << ", " << y;
            ASSERT_NEAR(a.b, b.b, 1e-4f) << x << ", " << y;
            ASSERT_NEAR(a.a, b.a, 1e-4f) << x << ", " << y;
        }
    // Two empty canvases would also agree, so this proves that something was painted. The pixel
    // lies about 8.5 from the ring's centre, well within its band from 7.5 to 10.5.
    EXPECT_GT(inUnits.At(16, 3).a, 0.99f) << "the ring is painted";
}

TEST(PaintCanvasTest, TextureCarriesThePixelsBottomRowFirst) {
    Canvas canvas(4, 4);
    // The box covers heights 0 to 1, exactly row 0. If the texture stored rows top first, the
    // green would turn up in row 3, which must stay transparent.
    canvas.Paint(paint::Box({2, 0.5f}, {2, 0.5f}), engine::Color(0, 1, 0, 1)); // the bottom row
    const auto texture = canvas.Texture("Rows");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "Rows");
    EXPECT_EQ(texture->GetPixel(1, 0), engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(texture->GetPixel(1, 3).a, 0);
    EXPECT_GT(texture->Version(), 0u) << "applied, so that the renderer uploads it";
}

} // namespace
