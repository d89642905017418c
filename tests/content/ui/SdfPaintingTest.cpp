// The painter of the UI's pictures: shape distances inside, on and outside each shape, blending that
// keeps straight alpha (edges keep their colour), soft edges, and the block skipping that must paint
// exactly what a pixel-by-pixel evaluation would.
#include "content/ui/SdfCanvas.h"
#include "content/ui/SdfShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace sdf = content::sdf;
using content::SdfCanvas;
using glm::vec2;

// Checks shape distances against values worked out by hand, then checks the canvas that turns
// those distances into pixels. A distance is negative inside a shape, zero on its outline and
// positive outside, and a pixel's coverage is 0.5 minus the distance at its centre, held between 0
// and 1. The canvas tests rest on that rule, and each paints fresh canvases, so they share no
// state and can run in any order.
constexpr float kPi = std::numbers::pi_v<float>;

struct DistanceCase {
    std::string name;
    sdf::Shape shape;
    vec2 point;
    float expected;
};

TEST(SdfShapeTest, DistancesInsideOnAndOutside) {
    const sdf::Shape square = sdf::Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const sdf::Shape bar = sdf::Box({0, 0}, {10, 1});
    // Boxes take a centre and half sizes, and a ring or an arc of width 2 reaches 1 to each side
    // of its radius. The rounded corner measures from the inner corner (8, 3) to (10, 5), the root
    // of 8, less the radius 2. Beyond the arc's ends, (0, -10) is the root of 200 from the end at
    // (10, 0), less 1. The subtracted rim at (7, 0) is the larger of -3 for the disc and -2 for
    // the hole. The turned bar stands upright, so (8, 0) lies 7 from its side.
    const DistanceCase cases[] = {
        {"circle centre", sdf::Circle({0, 0}, 10), {0, 0}, -10},
        {"circle outside", sdf::Circle({0, 0}, 10), {13, 0}, 3},
        {"box centre", sdf::Box({0, 0}, {10, 5}), {0, 0}, -5},
        {"box side", sdf::Box({0, 0}, {10, 5}), {13, 0}, 3},
        {"rounded corner", sdf::Box({0, 0}, {10, 5}, 2), {10, 5}, std::sqrt(8.f) - 2},
        {"capsule side", sdf::Capsule({0, 0}, {10, 0}, 2), {5, 3}, 1},
        {"capsule end", sdf::Capsule({0, 0}, {10, 0}, 2), {-3, 0}, 1},
        {"ring band", sdf::Ring({0, 0}, 10, 2), {10, 0}, -1},
        {"ring hole", sdf::Ring({0, 0}, 10, 2), {0, 0}, 9},
        {"arc inside its span", sdf::Arc({0, 0}, 10, 2, 0, kPi / 2), {0, 10}, -1},
        {"arc beyond its ends", sdf::Arc({0, 0}, 10, 2, 0, kPi / 2), {0, -10}, std::sqrt(200.f) - 1},
        {"arc across the wrap", sdf::Arc({0, 0}, 10, 2, 1.5f * kPi, 0.5f * kPi), {10, 0}, -1},
        {"polygon inside", square, {5, 5}, -5},
        {"polygon outside", square, {15, 5}, 5},
        {"star tip", sdf::Star({0, 0}, 10, 4, 5), {0, 10}, 0},
        {"grown", sdf::Grown(sdf::Circle({0, 0}, 10), 2), {12, 0}, 0},
        {"subtracted hole", sdf::Subtract(sdf::Circle({0, 0}, 10), sdf::Circle({0, 0}, 5)), {0, 0}, 5},
        {"subtracted rim", sdf::Subtract(sdf::Circle({0, 0}, 10), sdf::Circle({0, 0}, 5)), {7, 0}, -2},
        {"union", sdf::Union(sdf::Circle({0, 0}, 1), sdf::Circle({10, 0}, 1)), {10, 0}, -1},
        {"intersection", sdf::Intersect(sdf::Circle({0, 0}, 5), sdf::Circle({6, 0}, 5)), {0, 0}, 1},
        {"moved", sdf::Moved(sdf::Circle({0, 0}, 1), {5, 5}), {5, 5}, -1},
        {"rotated a quarter", sdf::Rotated(bar, {0, 0}, kPi / 2), {0, 8}, -1},
        {"rotated, old axis", sdf::Rotated(bar, {0, 0}, kPi / 2), {8, 0}, 7},
    };
    for (const DistanceCase& c : cases)
        EXPECT_NEAR(c.shape.distance(c.point), c.expected, 1e-3f) << c.name;
}

TEST(SdfShapeTest, BoundsHoldTheShape) {
    const sdf::Shape shapes[] = {
        sdf::Rotated(sdf::Box({20, 10}, {12, 3}, 2), {16, 16}, 0.6f),
        sdf::Star({16, 16}, 12, 5, 5, 0.3f),
        sdf::Grown(sdf::Capsule({6, 6}, {26, 20}, 3), 2),
        sdf::Arc({16, 16}, 10, 4, -1.f, 2.f),
    };
    // The grid runs past the 32 by 32 area around the shapes on all sides, so that points outside
    // each box are tested. Points inside a box are passed over: a box larger than it need be is no
    // failure.
    for (const sdf::Shape& shape : shapes)
        for (float y = -4; y < 36; y += 0.5f)
            for (float x = -4; x < 36; x += 0.5f) {
                const vec2 p(x, y);
                const bool outsideBox =
                    p.x < shape.min.x || p.y < shape.min.y || p.x > shape.max.x || p.y > shape.max.y;
                if (outsideBox) {
                    // A point just outside the box may lie on the outline itself, so rounding is
                    // allowed to bring its distance a hair below zero.
                    ASSERT_GT(shape.distance(p), -1e-4f) << "inside at " << x << ", " << y;
                }
            }
}

TEST(SdfCanvasTest, EdgesKeepTheirColourWithPartialAlpha) {
    SdfCanvas canvas(32, 32);
    // The radius is chosen so that the outline cuts one pixel on each side of row 16. The centre
    // of pixel 26 is 10.512 from the circle's, a distance of 0.212 and a coverage of about 0.29.
    // Pixel 25 is fully covered and pixel 27 clear.
    canvas.Paint(sdf::Circle({16, 16}, 10.3f), engine::Color(1, 0, 0, 1));
    const engine::Color centre = canvas.At(16, 16), corner = canvas.At(0, 0);
    EXPECT_EQ(centre, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(corner.a, 0.f);
    int edges = 0;
    for (int x = 0; x < 32; ++x) {
        const engine::Color c = canvas.At(x, 16);
        if (c.a <= 0 || c.a >= 1) continue;
        ++edges;
        // With straight alpha the red stays 1 however little of the pixel is covered. Colour
        // multiplied by its alpha would read about 0.29 here.
        EXPECT_FLOAT_EQ(c.r, 1) << "a dark fringe at x " << x;
        EXPECT_FLOAT_EQ(c.g, 0);
    }
    EXPECT_EQ(edges, 2) << "one partly covered pixel on each side of the row";
}

TEST(SdfCanvasTest, HalfTransparentPaintMixesWithWhatIsBelow) {
    SdfCanvas canvas(8, 8);
    const sdf::Shape all = sdf::Box({4, 4}, {4, 4});
    canvas.Paint(all, engine::Color(0, 0, 0, 1));
    // White at half alpha over opaque black gives a red of 1 * 0.5 + 0 * 0.5, while the alpha
    // stays at 0.5 + 1 * 0.5 = 1.
    canvas.Paint(all, engine::Color(1, 1, 1, 0.5f));
    const engine::Color c = canvas.At(3, 3);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_NEAR(c.r, 0.5f, 1e-6f);
    // Over nothing, the colour stays whole and only the alpha is partial.
    SdfCanvas empty(8, 8);
    empty.Paint(all, engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_NEAR(empty.At(3, 3).g, 0.4f, 1e-6f);
    EXPECT_NEAR(empty.At(3, 3).a, 0.5f, 1e-6f);
}

TEST(SdfCanvasTest, SoftPaintFadesAcrossTheEdgeOnly) {
    SdfCanvas canvas(64, 8);
    constexpr float kEdge = 32, kSoftness = 6;
    // The box is centred on x 0, so its right edge at 32 is the only one across the canvas. Its
    // top and bottom lie at 12 and -4, more than the softness away from the row tested, and do not
    // thin it.
    canvas.PaintSoft(sdf::Box({0, 4}, {kEdge, 8}), kSoftness, engine::Color(0, 0, 0, 1));
    // Higher than any alpha, so that the first pixel passes the comparison.
    float previous = 2;
    for (int x = 0; x < 64; ++x) {
        const float a = canvas.At(x, 4).a, centre = static_cast<float>(x) + 0.5f;
        EXPECT_LE(a, previous) << "x " << x;
        // With an edge at 32 and a softness of 6, the centres up to 25.5 are opaque and those from
        // 38.5 on are clear.
        if (centre <= kEdge - kSoftness) {
            EXPECT_FLOAT_EQ(a, 1) << "x " << x;
        }
        if (centre >= kEdge + kSoftness) {
            EXPECT_FLOAT_EQ(a, 0) << "x " << x;
        }
        previous = a;
    }
    // The centre of pixel 32 is half a pixel past the edge, so its alpha is near one half and not
    // exactly that.
    EXPECT_NEAR(canvas.At(32, 4).a, 0.5f, 0.1f);
}

// Painting judges whole blocks of pixels by their centre; every pixel must still get the coverage
// its own distance gives, for shapes with holes, thin parts and edges across the blocks.
TEST(SdfCanvasTest, BlocksPaintWhatEachPixelWouldGet) {
    const sdf::Shape shapes[] = {
        sdf::Subtract(sdf::Circle({40, 40}, 30), sdf::Box({40, 40}, {12, 5}, 3)),
        sdf::Ring({33, 47}, 21, 1.5f),
        sdf::Rotated(sdf::Star({40, 40}, 34, 12, 6), {40, 40}, 0.2f),
        sdf::Union(sdf::Capsule({3, 3}, {77, 70}, 0.6f), sdf::Circle({70, 12}, 3)),
    };
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        SdfCanvas canvas(80, 80);
        canvas.Paint(shapes[i], engine::Color(1, 1, 1, 1));
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                // The distance is taken at the pixel's centre, half a pixel in from its corner.
                const float d =
                    shapes[i].distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                // A distance of 0.2 gives an alpha of 0.3, and half a pixel inside or outside
                // already gives 1 or 0. A block wrongly taken as all in or all out differs from
                // this at some pixel.
                ASSERT_NEAR(canvas.At(x, y).a, std::clamp(0.5f - d, 0.f, 1.f), 1e-5f)
                    << "shape " << i << " at " << x << ", " << y;
            }
    }
}

TEST(SdfCanvasTest, TextureCarriesThePixelsBottomRowFirst) {
    SdfCanvas canvas(4, 4);
    // The box spans x 0 to 4 and y 0 to 1. The centres of row 0 lie half a pixel inside it, just
    // enough for full coverage.
    canvas.Paint(sdf::Box({2, 0.5f}, {2, 0.5f}), engine::Color(0, 1, 0, 1)); // the bottom row
    const auto texture = canvas.Texture("Rows");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "Rows");
    EXPECT_EQ(texture->GetPixel(1, 0), engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(texture->GetPixel(1, 3).a, 0);
    EXPECT_GT(texture->Version(), 0u) << "applied, so that the renderer uploads it";
}

} // namespace
