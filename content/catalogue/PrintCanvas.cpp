/*
 * Draws antialiased shapes into a pixel buffer and turns it into a texture. A shape is a signed
 * distance function, negative inside, with a bounding box, both in texture coordinates from 0 to
 * 1. Paint visits the pixels around the box, turns distance into coverage and blends, so later
 * shapes cover earlier ones, while Fill overwrites everything. Both axes run from 0 to 1, so on a
 * canvas that isn't square a circle comes out stretched in pixels.
 */
#include "content/catalogue/PrintCanvas.h"

#include "content/ColourTexture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

// Takes the smallest squared distance to any edge and flips the sign at each edge crossed by a ray
// from the point. Needs at least one point, and no two neighbouring points may coincide, since the
// edge length is a divisor.
float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& v) {
    float nearest = glm::dot(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
        nearest = std::min(nearest, glm::dot(b, b));
        // One end of the height test includes equality and the other doesn't, so a ray through a
        // shared corner isn't counted twice.
        const bool up = p.y >= v[i].y, down = p.y<v[j].y, left = e.x * w.y> e.y * w.x;
        if ((up && down && left) || (!up && !down && !left)) sign = -sign; // crossed an edge
    }
    return sign * std::sqrt(nearest);
}

// The classic heart outline in a unit frame: the tip at (0, 0), the lobes up to y = 1.
float HeartDistance(glm::vec2 p) {
    // The heart is symmetric, so only the right half is solved.
    p.x = std::abs(p.x);
    if (p.y + p.x > 1.f) return glm::length(p - glm::vec2(0.25f, 0.75f)) - std::sqrt(2.f) / 4.f;
    const float toTop = glm::dot(p - glm::vec2(0.f, 1.f), p - glm::vec2(0.f, 1.f));
    const glm::vec2 toAxis = p - 0.5f * std::max(p.x + p.y, 0.f);
    // Here the nearest outline is the notch at (0, 1) or the straight side x = y. For (0, 0.5) the
    // squares are 0.25 and 0.125, giving -0.354: inside.
    return std::sqrt(std::min(toTop, glm::dot(toAxis, toAxis))) * (p.x > p.y ? 1.f : -1.f);
}

glm::vec4 ToVec(engine::Color c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

PrintShape Circle(glm::vec2 centre, float radius) {
    return {[=](glm::vec2 p) { return glm::distance(p, centre) - radius; }, centre - radius, centre + radius};
}

PrintShape Ring(glm::vec2 centre, float radius, float width) {
    const float outer = radius + width / 2;
    return {[=](glm::vec2 p) { return std::abs(glm::distance(p, centre) - radius) - width / 2; },
            centre - outer, centre + outer};
}

PrintShape Polygon(std::vector<glm::vec2> points) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {[v = std::move(points)](glm::vec2 p) { return PolygonDistance(p, v); }, lo, hi};
}

// Corners alternate between the outer and inner radius. With `turn` 0 the first tip points towards
// +y; five points make ten corners, 36 degrees apart.
PrintShape Star(glm::vec2 centre, float outer, float inner, int points, float turn) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle =
            turn + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back(centre + r * glm::vec2(std::sin(angle), std::cos(angle)));
    }
    return Polygon(std::move(corners));
}

PrintShape Heart(glm::vec2 centre, float size) {
    // The unit heart is about 1.2 wide and 1.1 high with its tip at the origin.
    const float scale = size / 1.15f;
    // The scaled heart is about 0.96 of `size` high, so putting the tip 0.48 below the centre
    // centres it vertically.
    const glm::vec2 tip = centre - glm::vec2(0.f, 0.48f * size);
    // The point is divided by the scale to enter the unit frame, and the distance multiplied back
    // so that Paint's edge width stays right.
    return {[=](glm::vec2 p) { return HeartDistance((p - tip) / scale) * scale; }, centre - 0.62f * size,
            centre + 0.62f * size};
}

// `halfSize` includes the rounding: half sides of 0.2 with a corner of 0.05 are a 0.15 core grown
// by 0.05. The corner must not exceed the shorter half side.
PrintShape Box(glm::vec2 centre, glm::vec2 halfSize, float corner) {
    return {[=](glm::vec2 p) {
                const glm::vec2 q = glm::abs(p - centre) - halfSize + corner;
                return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - corner;
            },
            centre - halfSize, centre + halfSize};
}

// The ends may come in either order: 0.2 and 0.4 give middle 0.3 and half width 0.1 both ways.
PrintShape Band(float from, float to, bool vertical) {
    const float middle = (from + to) / 2, half = std::abs(to - from) / 2;
    if (vertical)
        return {[=](glm::vec2 p) { return std::abs(p.x - middle) - half; },
                {middle - half, 0.f},
                {middle + half, 1.f}};
    return {[=](glm::vec2 p) { return std::abs(p.y - middle) - half; },
            {0.f, middle - half},
            {1.f, middle + half}};
}

// Sizes below 1 become 1, which keeps the divisions in Uv and Paint valid. The buffer is sized
// from the clamped members, so they must be declared before it.
PrintCanvas::PrintCanvas(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
               engine::Color(0, 0, 0, 0)) {}

glm::vec2 PrintCanvas::Uv(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f) / static_cast<float>(m_width),
            (static_cast<float>(y) + 0.5f) / static_cast<float>(m_height)};
}

void PrintCanvas::Fill(const Shader& colour) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_pixels[static_cast<std::size_t>(y * m_width + x)] = colour(Uv(x, y));
}

void PrintCanvas::Paint(const PrintShape& shape, const Shader& colour) {
    const float pixel = 1.f / static_cast<float>(std::min(m_width, m_height));
    const auto column = [&](float u) {
        return static_cast<int>(std::floor(u * static_cast<float>(m_width)));
    };
    const auto row = [&](float v) { return static_cast<int>(std::floor(v * static_cast<float>(m_height))); };
    // One extra pixel on each side leaves room for the soft edge; clamping keeps the indices on
    // the canvas, and a box wholly outside gives an empty loop.
    const int x0 = std::max(0, column(shape.min.x) - 1), x1 = std::min(m_width - 1, column(shape.max.x) + 1);
    const int y0 = std::max(0, row(shape.min.y) - 1), y1 = std::min(m_height - 1, row(shape.max.y) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 uv = Uv(x, y);
            // Coverage is 0.5 on the outline, 1 from half a pixel inside and 0 from half a pixel
            // outside.
            const float coverage = std::clamp(0.5f - shape.distance(uv) / pixel, 0.f, 1.f);
            if (coverage <= 0) continue;
            const glm::vec4 src = ToVec(colour(uv));
            const float a = coverage * src.a;
            if (a <= 0) continue;
            engine::Color& out = m_pixels[static_cast<std::size_t>(y * m_width + x)];
            // Source-over blending: alpha 0.5 painted twice on a transparent pixel gives 0.5, then
            // 0.75.
            out = engine::Color(src.r * a + out.r * (1 - a), src.g * a + out.g * (1 - a),
                                src.b * a + out.b * (1 - a), a + out.a * (1 - a));
        }
    }
}

void PrintCanvas::Paint(const PrintShape& shape, engine::Color colour) {
    Paint(shape, [colour](glm::vec2) { return colour; });
}

std::shared_ptr<engine::Texture2D> PrintCanvas::Texture(std::string name) const {
    return MakeColourTexture(std::move(name), m_width, m_height, m_pixels);
}

} // namespace content
