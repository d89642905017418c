#include "content/teeth/EngravingPatterns.h"

#include "content/teeth/FillTexture.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace content {

namespace {

using glm::vec2;

// Patterns are drawn in face units: x across the texture from -1 to 1 and y squeezed by the
// face's height over its width, so that shapes look round once wrapped on the tooth.
constexpr float kFaceAspect = 1.3f;
constexpr float kStrokeHalfWidth = 0.075f;
constexpr float kPixel = 2.f / kEngravingPatternSize;

// The distance from a point to the pattern's lines (or, for filled marks, negative inside them).
using Shape = std::function<float(vec2)>;

float SegmentDistance(vec2 p, vec2 a, vec2 b) {
    const vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - (a + t * ab));
}

float PolylineDistance(vec2 p, const std::vector<vec2>& points, bool closed) {
    float d = 1e9f;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        d = std::min(d, SegmentDistance(p, points[i], points[i + 1]));
    if (closed && n > 2) d = std::min(d, SegmentDistance(p, points[n - 1], points[0]));
    return d;
}

// Strokes along the outline of a shape given as a distance that is zero on its outline.
Shape Stroke(Shape outline) {
    return [outline](vec2 p) { return std::abs(outline(p)) - kStrokeHalfWidth; };
}

Shape Star() {
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5.f;
        const float radius = i % 2 == 0 ? 0.74f : 0.32f;
        points.push_back(radius * vec2(std::cos(angle), std::sin(angle)) - vec2(0.f, 0.06f));
    }
    return Stroke([points](vec2 p) { return PolylineDistance(p, points, true); });
}

// A square standing on a corner with two circles on its upper sides.
Shape Heart() {
    return Stroke([](vec2 p) {
        const float half = 0.36f;
        const vec2 centre(0.f, -0.16f);
        const float c = std::cos(glm::quarter_pi<float>());
        const vec2 q = p - centre;
        const vec2 r(std::abs(c * q.x + c * q.y), std::abs(-c * q.x + c * q.y));
        const vec2 outside = glm::max(r - vec2(half), vec2(0.f));
        const float square = glm::length(outside) + std::min(std::max(r.x - half, r.y - half), 0.f);
        const float lobeOffset = half * c;
        const vec2 left = centre + vec2(-lobeOffset, lobeOffset);
        const vec2 right = centre + vec2(lobeOffset, lobeOffset);
        const float lobes = std::min(glm::length(p - left), glm::length(p - right)) - half;
        return std::min(square, lobes);
    });
}

Shape Zigzag() {
    std::vector<std::vector<vec2>> rows;
    for (float y : {0.36f, -0.36f}) {
        std::vector<vec2> row;
        for (int i = 0; i <= 6; ++i)
            row.emplace_back(-0.72f + 0.24f * static_cast<float>(i), y + (i % 2 ? 0.18f : -0.18f));
        rows.push_back(row);
    }
    return [rows](vec2 p) {
        float d = 1e9f;
        for (const auto& row : rows)
            d = std::min(d, PolylineDistance(p, row, false));
        return d - kStrokeHalfWidth;
    };
}

// Seven filled dots: one in the middle, six around it.
Shape Dots() {
    return [](vec2 p) {
        float d = glm::length(p) - 0.15f;
        for (int i = 0; i < 6; ++i) {
            const float angle = glm::pi<float>() * static_cast<float>(i) / 3.f;
            d = std::min(d, glm::length(p - 0.5f * vec2(std::cos(angle), std::sin(angle))) - 0.13f);
        }
        return d;
    };
}

Shape Lightning() {
    const std::vector<vec2> bolt{{0.06f, 0.86f},   {0.46f, 0.86f},   {0.14f, 0.20f},  {0.42f, 0.20f},
                                 {-0.30f, -0.88f}, {-0.06f, -0.10f}, {-0.36f, -0.10f}};
    return Stroke([bolt](vec2 p) { return PolylineDistance(p, bolt, true); });
}

// White where the shape is, with a soft rim (the groove reads a little darker at its edges), on
// transparent black.
std::shared_ptr<engine::Texture2D> Render(const Shape& shape) {
    return FillTexture(kEngravingPatternSize, [&](float u, float v) {
        const vec2 p(2.f * u - 1.f, (2.f * v - 1.f) * kFaceAspect);
        const float d = shape(p);
        const float coverage = std::clamp(0.5f - d / kPixel, 0.f, 1.f);
        const float depth = std::clamp(-d / kStrokeHalfWidth, 0.f, 1.f);
        const float shade = (0.82f + 0.18f * depth) * coverage;
        return glm::vec4(shade, shade, shade, coverage);
    });
}

} // namespace

std::vector<std::shared_ptr<engine::Texture2D>> MakeEngravingPatterns() {
    std::vector<std::shared_ptr<engine::Texture2D>> patterns;
    for (const Shape& shape : {Star(), Heart(), Zigzag(), Dots(), Lightning()})
        patterns.push_back(Render(shape));
    return patterns;
}

std::shared_ptr<engine::Texture2D> MakeEngravingMask(int size) {
    return std::make_shared<engine::Texture2D>(size, size);
}

} // namespace content
