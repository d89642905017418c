/*
 * Paints signed-distance shapes into an array of colours held in memory, and hands that out as a
 * texture. Both ways of painting go through Blend, which finds the pixels a shape touches, turns
 * their distance into coverage and mixes the colour in with Over. They differ in the coverage
 * curve and in how far it reaches past the edge. Each call blends over what is already there, so
 * shapes have to be painted back to front.
 */
#include "content/ui/SdfCanvas.h"

#include "content/ColourTexture.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// Straight-alpha "over": `src` with its alpha times `coverage` on top of `dst`.
void Over(engine::Color& dst, engine::Color src, float coverage) {
    const float a = coverage * src.a;
    // Leaving here also keeps the division below valid: with a above 0, `out` is above 0 too. Over
    // a fully transparent pixel the result is the source colour itself, so a half-covered red edge
    // stays pure red at alpha 0.5.
    if (a <= 0) return;
    const float below = dst.a * (1 - a);
    const float out = a + below;
    dst = engine::Color((src.r * a + dst.r * below) / out, (src.g * a + dst.g * below) / out,
                        (src.b * a + dst.b * below) / out, out);
}

} // namespace

// Sizes below 1 become 1, so there is always a pixel for At to clamp to. The pixel count uses the
// corrected members, which works because they are declared before `m_pixels`.
SdfCanvas::SdfCanvas(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
               engine::Color(1, 1, 1, 0)) {}

// The shape's box, widened by `reach` and cut to the canvas, bounds the work, so `min` and `max`
// must enclose the shape. The upper ends are exclusive: max.x = 20.2 with reach 0.5 gives
// ceil(20.7) + 1 = 22, and column 21 is the last one visited.
template <class Cover, class Colour>
void SdfCanvas::Blend(const sdf::Shape& shape, float reach, Cover cover, const Colour& colour) {
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x - reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y - reach)));
    const int x1 = std::min(m_width, static_cast<int>(std::ceil(shape.max.x + reach)) + 1);
    const int y1 = std::min(m_height, static_cast<int>(std::ceil(shape.max.y + reach)) + 1);
    const auto blend = [&](int x, int y, float coverage) {
        if (coverage <= 0) return;
        const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        Over(m_pixels[static_cast<std::size_t>(y * m_width + x)], colour(p), coverage);
    };
    // A block of pixels is judged by the distance at its middle: a distance changes by at most the
    // distance moved, so a block far outside is skipped, one deep inside is covered whole, and only
    // the blocks across the edge are split, down to single pixels.
    const auto block = [&](const auto& self, int bx0, int by0, int bx1, int by1) -> void {
        const glm::vec2 lo(static_cast<float>(bx0), static_cast<float>(by0));
        const glm::vec2 hi(static_cast<float>(bx1), static_cast<float>(by1));
        const float d = shape.distance(0.5f * (lo + hi));
        if (bx1 - bx0 == 1 && by1 - by0 == 1) {
            blend(bx0, by0, cover(d));
            return;
        }
        // Half the diagonal, the farthest any point of the block lies from its middle. For 8 x 8
        // pixels it is 5.66, so with reach 0.5 the block is skipped from a distance of 6.16 and
        // filled from -6.16.
        const float radius = 0.5f * glm::length(hi - lo);
        if (d - radius >= reach) return;
        if (d + radius <= -reach) {
            for (int y = by0; y < by1; ++y)
                for (int x = bx0; x < bx1; ++x)
                    blend(x, y, 1);
            return;
        }
        // A side one pixel long is not split; its middle is set to the end, which turns off the
        // calls for the far half. The parts never overlap, as a pixel blended twice would come out
        // too opaque.
        const int mx = bx1 - bx0 > 1 ? (bx0 + bx1) / 2 : bx1, my = by1 - by0 > 1 ? (by0 + by1) / 2 : by1;
        self(self, bx0, by0, mx, my);
        if (mx < bx1) self(self, mx, by0, bx1, my);
        if (my < by1) self(self, bx0, my, mx, by1);
        if (mx < bx1 && my < by1) self(self, mx, my, bx1, by1);
    };
    // A shape beside the canvas leaves an empty range, which must not enter the recursion: it
    // could never shrink to the single pixel that ends it.
    if (x0 < x1 && y0 < y1) block(block, x0, y0, x1, y1);
}

namespace {

// A ramp one pixel wide across the edge: 0.5 at distance 0, 0.25 at 0.25, full from -0.5 inwards.
// Its ends match the reach of 0.5 that Paint passes.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

} // namespace

void SdfCanvas::Paint(const sdf::Shape& shape, engine::Color colour) {
    Blend(shape, 0.5f, Coverage, [colour](glm::vec2) { return colour; });
}

void SdfCanvas::Paint(const sdf::Shape& shape, const Shader& colour) {
    Blend(shape, 0.5f, Coverage, colour);
}

void SdfCanvas::PaintSoft(const sdf::Shape& shape, float softness, engine::Color colour) {
    // The lower limit avoids a division by zero and keeps the ramp at least as wide as Paint's.
    const float s = std::max(softness, 0.5f);
    Blend(
        shape, s,
        [s](float d) {
            // A smoothstep without kinks at its ends: for s = 8 and d = 4, t is 0.25 and the
            // coverage 0.156.
            const float t = std::clamp(0.5f - d / (2 * s), 0.f, 1.f);
            return t * t * (3 - 2 * t);
        },
        [colour](glm::vec2) { return colour; });
}

engine::Color SdfCanvas::At(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<std::size_t>(y * m_width + x)];
}

std::shared_ptr<engine::Texture2D> SdfCanvas::Texture(std::string name) const {
    return MakeColourTexture(std::move(name), m_width, m_height, m_pixels);
}

SdfCanvas::Shader VerticalGradient(float y0, engine::Color bottom, float y1, engine::Color top) {
    return [=](glm::vec2 p) {
        // Equal heights would divide by zero, so they give `bottom` everywhere.
        const float t = y1 != y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f) : 0.f;
        return engine::Color(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                             bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t);
    };
}

} // namespace content
