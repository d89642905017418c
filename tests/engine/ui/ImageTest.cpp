// Images turn their rectangle into quads: stretched, 9-sliced, cut by a fill amount (along an edge
// or around the centre) or fitted to the sprite's aspect.
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "support/engine/UiWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::Image;
using engine::UiVertex;

namespace {

// The bounds of one four-vertex quad, in position and in texture coordinates. Comparing bounds
// keeps the tests independent of which corner comes first.
struct Quad {
    glm::vec2 low{0.f}; // pixel bounds
    glm::vec2 high{0.f};
    glm::vec2 uvLow{0.f};
    glm::vec2 uvHigh{0.f};
};

class ImageTest : public testing::Test {
protected:
    // A 200 x 100 image at the canvas's bottom-left corner: canvas units are pixels here.
    Image& MakeImage() {
        auto& canvas = ui.MakeCanvas("canvas");
        return ui.Place(canvas, "image", {0, 0}, {200, 100}).AddComponent<Image>();
    }
    // Draws again on each call, so a test can change the image and see the result at once.
    const std::vector<UiVertex>& Vertices() { return ui.Draw().vertices; }
    std::vector<Quad> Quads() {
        std::vector<Quad> quads;
        const auto& v = Vertices();
        // Testing i + 3 takes whole groups of four only, and an empty list gives no quads without
        // an unsigned subtraction wrapping round.
        for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
            // The bounds start from the quad's first vertex. Starting from Quad's zeros would pull
            // the low corner of a quad at (150, 0) to x = 0.
            Quad q{v[i].position, v[i].position, v[i].uv, v[i].uv};
            for (std::size_t k = i; k < i + 4; ++k) {
                q.low = glm::min(q.low, v[k].position);
                q.high = glm::max(q.high, v[k].position);
                q.uvLow = glm::min(q.uvLow, v[k].uv);
                q.uvHigh = glm::max(q.uvHigh, v[k].uv);
            }
            quads.push_back(q);
        }
        return quads;
    }
    // The area the quads cover (each drawn as triangles 0-1-2 and 0-2-3).
    float CoveredArea() {
        const auto& v = Vertices();
        // Half the absolute cross product of two edges, so the winding does not matter: (0, 0),
        // (200, 0), (200, 100) gives |200 * 100 - 200 * 0| / 2 = 10000.
        const auto triangle = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
            return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        };
        float area = 0;
        for (std::size_t i = 0; i + 3 < v.size(); i += 4)
            area += triangle(v[i].position, v[i + 1].position, v[i + 2].position) +
                    triangle(v[i].position, v[i + 2].position, v[i + 3].position);
        return area;
    }

    testing_support::UiWorld ui;
};

void ExpectQuad(const Quad& q, glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh,
                const char* what) {
    EXPECT_NEAR(q.low.x, low.x, 1e-3f) << what;
    EXPECT_NEAR(q.low.y, low.y, 1e-3f) << what;
    EXPECT_NEAR(q.high.x, high.x, 1e-3f) << what;
    EXPECT_NEAR(q.high.y, high.y, 1e-3f) << what;
    EXPECT_NEAR(q.uvLow.x, uvLow.x, 1e-4f) << what;
    EXPECT_NEAR(q.uvLow.y, uvLow.y, 1e-4f) << what;
    EXPECT_NEAR(q.uvHigh.x, uvHigh.x, 1e-4f) << what;
    EXPECT_NEAR(q.uvHigh.y, uvHigh.y, 1e-4f) << what;
}

TEST_F(ImageTest, ASimpleImageIsOneQuadInItsColour) {
    auto& image = MakeImage();
    image.sprite.texture = std::make_shared<engine::Texture2D>(8, 8);
    image.color = {1, 0.5f, 0, 0.8f};
    const auto& list = ui.Draw();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].texture, image.sprite.texture.get());
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    ExpectQuad(quads[0], {0, 0}, {200, 100}, {0, 0}, {1, 1}, "the whole rectangle");
    EXPECT_EQ(list.vertices[0].color, (engine::Color{1, 0.5f, 0, 0.8f}));
}

TEST_F(ImageTest, AnEdgeFillShowsItsShareFromTheOrigin) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        glm::vec2 low, high, uvLow, uvHigh;
    };
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    // The texture is cut by the same share as the rectangle, so it is not squeezed: a quarter from
    // the right starts at 200 * 0.75 = 150 with u = 0.75, and 0.3 from the top starts at 100 - 30
    // = 70 with v = 0.7.
    const Case cases[] = {
        {"a quarter from the left", M::Horizontal, O::Left, 0.25f, {0, 0}, {50, 100}, {0, 0}, {0.25f, 1}},
        {"a quarter from the right",
         M::Horizontal,
         O::Right,
         0.25f,
         {150, 0},
         {200, 100},
         {0.75f, 0},
         {1, 1}},
        {"beyond 1 counts as full", M::Horizontal, O::Left, 1.5f, {0, 0}, {200, 100}, {0, 0}, {1, 1}},
        {"0.3 from the bottom", M::Vertical, O::Bottom, 0.3f, {0, 0}, {200, 30}, {0, 0}, {1, 0.3f}},
        {"0.3 from the top", M::Vertical, O::Top, 0.3f, {0, 70}, {200, 100}, {0, 0.7f}, {1, 1}},
    };
    auto& image = MakeImage();
    image.type = Image::Type::Filled;
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        const auto quads = Quads();
        ASSERT_EQ(quads.size(), 1u) << c.what;
        ExpectQuad(quads[0], c.low, c.high, c.uvLow, c.uvHigh, c.what);
    }
    image.fillAmount = 0;
    // At zero there is no draw item at all, rather than a quad without width.
    EXPECT_TRUE(ui.Draw().items.empty()) << "an empty gauge draws nothing";
}

TEST_F(ImageTest, ARadialFillSweepsItsShareAroundTheCentre) {
    auto& image = MakeImage();
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = Image::FillOrigin::Top;
    // Multiples of an eighth, where the share of the turn and the share of the area agree. The
    // sweep follows the rectangle's proportions: an eighth from the top ends at the corner (200,
    // 100), a triangle of 50 * 100 / 2 = 2500, which is 0.125 of 20000. A true 45 degrees in
    // pixels would end at (150, 100) and cover only 1250.
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.f}) {
        image.fillAmount = amount;
        EXPECT_NEAR(CoveredArea(), amount * 200 * 100, 1e-1f) << "amount " << amount;
    }
    // The area alone cannot tell which side is covered, so these cases check the direction through
    // the bounds. The origin is still the top.
    struct Case {
        const char* what;
        bool clockwise;
        float amount;
        glm::vec2 low, high; // the bounds of all its quads
    };
    const Case cases[] = {
        {"a quarter clockwise from the top: the top-right quarter", true, 0.25f, {100, 50}, {200, 100}},
        {"a quarter the other way: the top-left quarter", false, 0.25f, {0, 50}, {100, 100}},
        {"half clockwise: the right half", true, 0.5f, {100, 0}, {200, 100}},
    };
    for (const Case& c : cases) {
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        const auto quads = Quads();
        ASSERT_FALSE(quads.empty()) << c.what;
        // A sweep may take several quads, so their bounds are merged, starting from the first one;
        // the assertion above guarantees there is one.
        glm::vec2 low = quads[0].low;
        glm::vec2 high = quads[0].high;
        for (const Quad& q : quads) {
            low = glm::min(low, q.low);
            high = glm::max(high, q.high);
        }
        EXPECT_NEAR(low.x, c.low.x, 1e-3f) << c.what;
        EXPECT_NEAR(low.y, c.low.y, 1e-3f) << c.what;
        EXPECT_NEAR(high.x, c.high.x, 1e-3f) << c.what;
        EXPECT_NEAR(high.y, c.high.y, 1e-3f) << c.what;
    }
}

TEST_F(ImageTest, ASlicedImageKeepsItsBorderAndStretchesTheMiddle) {
    auto& image = MakeImage();
    image.type = Image::Type::Sliced;
    // Borders of 16 and 8 texels in a 64 x 32 texture are a quarter of it each way, hence the 0.25
    // and 0.75 below. On screen the far borders begin at 200 - 16 = 184 and 100 - 8 = 92.
    image.sprite = {std::make_shared<engine::Texture2D>(64, 32), {16, 8, 16, 8}};
    const auto quads = Quads();
    // Three rows of three from the bottom left, so index 0 is the first corner, 4 the middle and 8
    // the opposite corner.
    ASSERT_EQ(quads.size(), 9u);
    ExpectQuad(quads[0], {0, 0}, {16, 8}, {0, 0}, {0.25f, 0.25f}, "bottom-left corner at the sprite's size");
    ExpectQuad(quads[4], {16, 8}, {184, 92}, {0.25f, 0.25f}, {0.75f, 0.75f}, "the middle stretches");
    ExpectQuad(quads[8], {184, 92}, {200, 100}, {0.75f, 0.75f}, {1, 1}, "top-right corner");

    // The multiplier divides the border: 16 / 0.1 = 160 and 8 / 0.1 = 80. Two of them exceed 200
    // and 100, so each is cut back to half the rectangle, 100 and 50.
    image.pixelsPerUnitMultiplier = 0.1f; // borders of 160 and 80 units: wider than the rectangle
    const auto squeezed = Quads();
    ASSERT_EQ(squeezed.size(), 4u) << "no middle row or column is left";
    // Only the size on screen is cut back; the corner still shows its whole quarter of the
    // texture.
    ExpectQuad(squeezed[0], {0, 0}, {100, 50}, {0, 0}, {0.25f, 0.25f}, "the corners meet in the middle");
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    auto& image = MakeImage();
    // A square fits a 200 x 100 rectangle at 100 x 100, limited by the height. The spare width of
    // 100 is split evenly, so the quad runs from x = 50 to 150.
    image.sprite.texture = std::make_shared<engine::Texture2D>(50, 50);
    image.preserveAspect = true;
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    ExpectQuad(quads[0], {50, 0}, {150, 100}, {0, 0}, {1, 1}, "a square, centred");
}

TEST_F(ImageTest, ARawImageShowsItsPartOfTheTexture) {
    auto& canvas = ui.MakeCanvas("canvas");
    auto& raw = ui.Place(canvas, "picture", {10, 20}, {100, 50}).AddComponent<engine::RawImage>();
    raw.texture = std::make_shared<engine::Texture2D>(16, 16);
    // The second pair is a size and not an end point: u runs from 0.5 to 0.5 + 0.5 = 1.
    raw.uvRect = {{0.5f, 0}, {0.5f, 1}};
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    ExpectQuad(quads[0], {10, 20}, {110, 70}, {0.5f, 0}, {1, 1}, "the right half of the texture");
    EXPECT_EQ(ui.list.items[0].texture, raw.texture.get());
}

} // namespace
