/*
 * Paints shapes into a grid of straight-alpha colours and hands the result out as a texture. The
 * Paint calls and PaintSoft differ only in the reach and the coverage curve they give to Blend,
 * which finds the pixels a shape touches and mixes each through Over. Later paint lies on top of
 * earlier paint, so the order of calls matters, and Fill replaces whatever was there.
 */
#include "content/paint/Canvas.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace content::paint {

namespace {

// Straight-alpha "over": `src` with its alpha times `coverage` on top of `dst`.
void Over(engine::Color& dst, engine::Color src, float coverage) {
    const float a = coverage * src.a;
    // Leaving here also keeps the division below away from an alpha of 0.
    if (a <= 0) return;
    const float below = dst.a * (1 - a);
    const float out = a + below;
    // Half-transparent paint on an opaque pixel gives a = 0.5, below = 0.5 and out = 1, an even
    // mix. On a clear pixel below is 0, so the paint keeps its own colour and out is just a.
    dst = engine::Color((src.r * a + dst.r * below) / out, (src.g * a + dst.g * below) / out,
                        (src.b * a + dst.b * below) / out, out);
}

// A pixel index from a position in pixels along an axis of `size` pixels, kept within 0..size.
int PixelIndex(float at, int size) {
    // The size itself is allowed because the result can serve as an exclusive end.
    return static_cast<int>(std::clamp(at, 0.f, static_cast<float>(size)));
}

float Coverage(float distance) {
    // An edge through the pixel's centre gives 0.5; half a pixel further in gives 1, half a pixel
    // out 0.
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

} // namespace

Canvas::Canvas(int width, int height, float unit)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_unit(unit),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
               engine::Color(1, 1, 1, 0)) {}

glm::vec2 Canvas::Position(int x, int y) const {
    return glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) / m_unit;
}

void Canvas::Fill(const Shader& colour) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_pixels[static_cast<std::size_t>(y * m_width + x)] = colour(Position(x, y));
}

template <class Cover, class Colour>
void Canvas::Blend(const Shape& shape, float reach, Cover cover, const Colour& colour) {
    const glm::vec2 lo = shape.min * m_unit - reach, hi = shape.max * m_unit + reach;
    // The ends are exclusive: an upper bound of 3.2 gives 5, so pixels up to 4 are visited.
    const int x0 = PixelIndex(std::floor(lo.x), m_width), x1 = PixelIndex(std::ceil(hi.x) + 1, m_width);
    const int y0 = PixelIndex(std::floor(lo.y), m_height), y1 = PixelIndex(std::ceil(hi.y) + 1, m_height);
    // Shapes answer in coordinate units, so the distance is scaled back to pixels to compare with
    // reach.
    const auto distance = [&](glm::vec2 pixels) { return shape.distance(pixels / m_unit) * m_unit; };
    const auto blend = [&](int x, int y, float coverage) {
        if (coverage <= 0) return;
        Over(m_pixels[static_cast<std::size_t>(y * m_width + x)], colour(Position(x, y)), coverage);
    };
    // A block of pixels is judged by the distance at its middle: a distance changes by at most the
    // distance moved, so a block far outside is skipped, one deep inside is covered whole, and only
    // the blocks across the edge are split, down to single pixels.
    const auto block = [&](const auto& self, int bx0, int by0, int bx1, int by1) -> void {
        const glm::vec2 blockLo(static_cast<float>(bx0), static_cast<float>(by0));
        const glm::vec2 blockHi(static_cast<float>(bx1), static_cast<float>(by1));
        const float d = distance(0.5f * (blockLo + blockHi));
        if (bx1 - bx0 == 1 && by1 - by0 == 1) {
            blend(bx0, by0, cover(d));
            return;
        }
        // Half the diagonal: no pixel centre in the block is further than this from its middle.
        const float radius = 0.5f * glm::length(blockHi - blockLo);
        if (d - radius >= reach) return;
        if (d + radius <= -reach) {
            for (int y = by0; y < by1; ++y)
                for (int x = bx0; x < bx1; ++x)
                    blend(x, y, 1);
            return;
        }
        // A side of one pixel is not halved, as its midpoint would round back to its start; the
        // end is used instead and the second half is left out. A side from 0 to 5 splits into 0..2
        // and 2..5.
        const int mx = bx1 - bx0 > 1 ? (bx0 + bx1) / 2 : bx1, my = by1 - by0 > 1 ? (by0 + by1) / 2 : by1;
        self(self, bx0, by0, mx, my);
        if (mx < bx1) self(self, mx, by0, bx1, my);
        if (my < by1) self(self, bx0, my, mx, by1);
        if (mx < bx1 && my < by1) self(self, mx, my, bx1, by1);
    };
    if (x0 < x1 && y0 < y1) block(block, x0, y0, x1, y1);
}

void Canvas::Paint(const Shape& shape, engine::Color colour) {
    Blend(shape, 0.5f, Coverage, [colour](glm::vec2) { return colour; });
}

void Canvas::Paint(const Shape& shape, const Shader& colour) {
    Blend(shape, 0.5f, Coverage, colour);
}

void Canvas::PaintSoft(const Shape& shape, float softness, engine::Color colour) {
    // At least half a pixel, the reach of Paint, so a softness of 0 still gives a smooth edge and
    // no division by zero.
    const float s = std::max(softness * m_unit, 0.5f);
    Blend(
        shape, s,
        [s](float d) {
            // Runs from 1 at s inside through 0.5 on the edge to 0 at s outside; the cubic then
            // levels off at both ends, so the fade shows no crease.
            const float t = std::clamp(0.5f - d / (2 * s), 0.f, 1.f);
            return t * t * (3 - 2 * t);
        },
        [colour](glm::vec2) { return colour; });
}

engine::Color Canvas::At(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<std::size_t>(y * m_width + x)];
}

std::shared_ptr<engine::Texture2D> Canvas::Texture(std::string name) const {
    auto texture = std::make_shared<engine::Texture2D>(m_width, m_height);
    texture->name = std::move(name);
    std::vector<engine::Color32> pixels;
    pixels.reserve(m_pixels.size());
    for (const engine::Color& c : m_pixels)
        pixels.emplace_back(c);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Canvas::Shader VerticalGradient(float y0, engine::Color bottom, float y1, engine::Color top) {
    return [=](glm::vec2 p) {
        // Equal heights would divide by zero, so they give `bottom` everywhere. y0 may lie above
        // y1: from 10 to 0, a height of 5 still gives 0.5.
        return Mix(bottom, top, y1 != y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f) : 0.f);
    };
}

} // namespace content::paint
