#include "content/catalogue/PrintMotifs.h"

#include "content/teeth/TextureNoise.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// Points of a motif drawn in a unit box around (0, 0), placed at `centre` with `size`.
std::vector<glm::vec2> Placed(std::vector<glm::vec2> points, glm::vec2 centre, float size) {
    for (glm::vec2& p : points)
        p = centre + p * size;
    return points;
}

} // namespace

paint::Shape Band(float from, float to, bool vertical) {
    // A box that overhangs the picture on both ends, so that across it only its sides count.
    const float middle = (from + to) / 2, half = std::abs(to - from) / 2;
    if (vertical) return paint::Box({middle, 0.5f}, {half, 1.f});
    return paint::Box({0.5f, middle}, {1.f, half});
}

paint::Canvas::Shader EasedGradient(Color bottom, Color top) {
    return [=](glm::vec2 uv) { return paint::Mix(bottom, top, glm::smoothstep(0.f, 1.f, uv.y)); };
}

paint::Canvas::Shader Gold() {
    return [](glm::vec2 uv) {
        const float bands = 0.5f + 0.5f * std::sin(18.f * (uv.x + 0.6f * uv.y));
        const float streak = std::pow(std::max(0.f, std::sin(6.f * (uv.x - uv.y) + 1.f)), 12.f);
        const Color deep{0.78f, 0.52f, 0.10f}, bright{1.f, 0.86f, 0.38f};
        return paint::Mix(paint::Mix(deep, bright, bands), Color(1.f, 0.98f, 0.85f), streak);
    };
}

void Stripes(paint::Canvas& canvas, Color colour, float period, float width, bool vertical) {
    for (float at = period / 2; at < 1.f + period; at += period)
        canvas.Paint(Band(at - width / 2, at + width / 2, vertical), colour);
}

void Dots(paint::Canvas& canvas, Color colour, float period, float radius) {
    int row = 0;
    for (float v = period / 2; v < 1.f + period; v += period, ++row)
        for (float u = static_cast<float>(row % 2) * period / 2; u < 1.f + period; u += period)
            canvas.Paint(paint::Circle({u, v}, radius), colour);
}

void Trims(paint::Canvas& canvas, const paint::Canvas::Shader& colour) {
    canvas.Paint(Band(0.93f, 1.f), colour);
    canvas.Paint(Band(0.f, 0.05f), colour);
}

void Sparkles(paint::Canvas& canvas, Color colour, int count, std::uint32_t seed) {
    const TextureNoise noise(seed);
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at(noise.Random(3 * i), noise.Random(3 * i + 1));
        const float size = 0.008f + 0.018f * noise.Random(3 * i + 2);
        canvas.Paint(paint::Star(at, size, size * 0.22f, 4), colour);
    }
}

void Sheen(paint::Canvas& canvas, float strength) {
    canvas.Paint(paint::Box({0.5f, 0.5f}, {0.5f, 0.5f}), [strength](glm::vec2 uv) {
        // Two diagonal bands from the top left: a broad one and a thin bright one beside it.
        const float broad = (uv.x + uv.y - 1.35f) / 0.12f, thin = (uv.x + uv.y - 1.65f) / 0.05f;
        const auto bell = [](float x) { return x * x < 16.f ? std::exp(-x * x) : 0.f; }; // none past 4 widths
        const float gloss = bell(broad) + 0.5f * bell(thin);
        return Color(1.f, 1.f, 1.f, std::clamp(strength * gloss, 0.f, 1.f));
    });
}

void Bolt(paint::Canvas& canvas, const paint::Canvas::Shader& colour, glm::vec2 centre, float size) {
    canvas.Paint(paint::Polygon(Placed({{0.12f, 0.5f},
                                        {-0.18f, 0.0f},
                                        {0.02f, 0.0f},
                                        {-0.12f, -0.5f},
                                        {0.22f, 0.1f},
                                        {0.02f, 0.1f},
                                        {0.28f, 0.5f}},
                                       centre, size)),
                 colour);
}

void ToothBadge(paint::Canvas& canvas, Color badge, Color tooth, glm::vec2 centre, float size) {
    canvas.Paint(paint::Circle(centre, 0.5f * size), badge);
    canvas.Paint(paint::Ring(centre, 0.44f * size, 0.03f * size), tooth);
    canvas.Paint(
        paint::Box(centre + glm::vec2(0.f, 0.08f) * size, glm::vec2(0.22f, 0.15f) * size, 0.12f * size),
        tooth);
    canvas.Paint(paint::Polygon(
                     Placed({{-0.22f, 0.f}, {-0.04f, 0.f}, {-0.08f, -0.3f}, {-0.17f, -0.3f}}, centre, size)),
                 tooth);
    canvas.Paint(
        paint::Polygon(Placed({{0.04f, 0.f}, {0.22f, 0.f}, {0.17f, -0.3f}, {0.08f, -0.3f}}, centre, size)),
        tooth);
    // A happy face on the tooth.
    for (const float side : {-1.f, 1.f})
        canvas.Paint(paint::Circle(centre + glm::vec2(side * 0.08f, 0.12f) * size, 0.03f * size), badge);
    canvas.Paint(
        paint::Intersect(paint::Ring(centre + glm::vec2(0.f, 0.06f) * size, 0.08f * size, 0.025f * size),
                         paint::Box(centre + glm::vec2(0.f, -0.02f) * size, glm::vec2(0.1f, 0.06f) * size)),
        badge);
}

void Crown(paint::Canvas& canvas, const paint::Canvas::Shader& gold, Color jewels, glm::vec2 centre,
           float size) {
    canvas.Paint(paint::Polygon(Placed({{-0.4f, -0.25f},
                                        {-0.4f, 0.3f},
                                        {-0.2f, 0.02f},
                                        {0.f, 0.4f},
                                        {0.2f, 0.02f},
                                        {0.4f, 0.3f},
                                        {0.4f, -0.25f}},
                                       centre, size)),
                 gold);
    canvas.Paint(
        paint::Box(centre + glm::vec2(0.f, -0.3f) * size, glm::vec2(0.44f, 0.07f) * size, 0.03f * size),
        gold);
    for (const glm::vec2 tip : {glm::vec2(-0.4f, 0.33f), glm::vec2(0.f, 0.44f), glm::vec2(0.4f, 0.33f)})
        canvas.Paint(paint::Circle(centre + tip * size, 0.05f * size), jewels);
    for (const float x : {-0.22f, 0.f, 0.22f})
        canvas.Paint(paint::Circle(centre + glm::vec2(x, -0.3f) * size, 0.04f * size), jewels);
}

void Smiley(paint::Canvas& canvas, Color face, Color features, glm::vec2 centre, float radius) {
    canvas.Paint(paint::Circle(centre, radius), face);
    for (const float side : {-1.f, 1.f})
        canvas.Paint(paint::Box(centre + glm::vec2(side * 0.35f, 0.25f) * radius,
                                glm::vec2(0.08f, 0.16f) * radius, 0.08f * radius),
                     features);
    canvas.Paint(paint::Intersect(
                     paint::Ring(centre + glm::vec2(0.f, 0.05f) * radius, 0.55f * radius, 0.12f * radius),
                     paint::Box(centre + glm::vec2(0.f, -0.4f) * radius, glm::vec2(0.7f, 0.42f) * radius)),
                 features);
}

void ZigzagBand(paint::Canvas& canvas, Color colour, float middle, float height, int teeth) {
    std::vector<glm::vec2> points;
    const float step = 1.f / static_cast<float>(teeth);
    for (int i = 0; i <= teeth; ++i) // the top edge, left to right
        points.emplace_back(static_cast<float>(i) * step, middle + (i % 2 == 0 ? height : 0.f));
    for (int i = teeth; i >= 0; --i) // the bottom edge back
        points.emplace_back(static_cast<float>(i) * step,
                            middle - height + (i % 2 == 0 ? height : 0.f) - 0.04f);
    canvas.Paint(paint::Polygon(std::move(points)), colour);
}

void Flames(paint::Canvas& canvas) {
    const Color layers[3]{{0.92f, 0.18f, 0.10f}, {1.f, 0.52f, 0.08f}, {1.f, 0.86f, 0.25f}};
    for (int layer = 0; layer < 3; ++layer) {
        const float reach = 0.62f - 0.15f * static_cast<float>(layer);
        for (int i = 0; i < 6; ++i) {
            const float x = (static_cast<float>(i) + 0.5f) / 6.f;
            const float h =
                reach * (0.75f + 0.25f * std::sin(2.3f * static_cast<float>(i) + static_cast<float>(layer)));
            const float w = 0.1f - 0.02f * static_cast<float>(layer);
            canvas.Paint(paint::Polygon({{x - w, 0.f},
                                         {x - 0.6f * w, 0.5f * h},
                                         {x + 0.15f * w, h},
                                         {x + 0.2f * w, 0.6f * h},
                                         {x + w, 0.f}}),
                         layers[layer]);
        }
    }
}

void Gem(paint::Canvas& canvas, glm::vec2 centre, float size) {
    const auto at = [&](float x, float y) { return centre + glm::vec2(x, y) * size; };
    canvas.Paint(paint::Polygon({at(-0.4f, 0.18f), at(-0.22f, 0.38f), at(0.22f, 0.38f), at(0.4f, 0.18f),
                                 at(0.f, -0.42f)}),
                 Color(0.45f, 0.80f, 1.f));
    canvas.Paint(paint::Polygon({at(-0.22f, 0.38f), at(0.22f, 0.38f), at(0.12f, 0.18f), at(-0.12f, 0.18f)}),
                 Color(0.85f, 0.97f, 1.f));
    canvas.Paint(paint::Polygon({at(-0.4f, 0.18f), at(-0.12f, 0.18f), at(0.f, -0.42f)}),
                 Color(0.30f, 0.62f, 0.95f));
    canvas.Paint(paint::Polygon({at(0.12f, 0.18f), at(0.4f, 0.18f), at(0.f, -0.42f)}),
                 Color(0.62f, 0.90f, 1.f));
    canvas.Paint(paint::Polygon({at(-0.12f, 0.18f), at(0.12f, 0.18f), at(0.f, -0.42f)}),
                 Color(0.52f, 0.86f, 1.f));
}

void Waves(paint::Canvas& canvas, Color colour, float height, float amplitude, float phase) {
    paint::Shape below{
        [=](glm::vec2 p) { return p.y - (height + amplitude * std::sin(2 * kPi * 3.f * p.x + phase)); },
        {0.f, 0.f},
        {1.f, height + amplitude}};
    canvas.Paint(below, colour);
    const paint::Shape foam{
        [=](glm::vec2 p) {
            return std::abs(p.y - (height + amplitude * std::sin(2 * kPi * 3.f * p.x + phase))) - 0.008f;
        },
        {0.f, height - amplitude - 0.01f},
        {1.f, height + amplitude + 0.01f}};
    canvas.Paint(foam, WithAlpha(Color(1, 1, 1), 0.8f));
}

void Seven(paint::Canvas& canvas, Color colour, glm::vec2 centre, float size) {
    canvas.Paint(paint::Polygon(Placed({{-0.3f, 0.45f},
                                        {0.3f, 0.45f},
                                        {0.3f, 0.33f},
                                        {0.0f, -0.45f},
                                        {-0.17f, -0.45f},
                                        {0.12f, 0.31f},
                                        {-0.3f, 0.31f}},
                                       centre, size)),
                 colour);
}

void NeonHeart(paint::Canvas& canvas, Color glow, glm::vec2 centre, float size) {
    const paint::Shape heart = paint::Heart(centre, size);
    const auto outline = [&](float width) {
        return paint::Shape{[d = heart.distance, width](glm::vec2 p) { return std::abs(d(p)) - width; },
                            heart.min - width, heart.max + width};
    };
    for (const float width : {0.05f, 0.035f, 0.022f})
        canvas.Paint(outline(width), WithAlpha(glow, 0.22f));
    canvas.Paint(outline(0.011f), glow);
    canvas.Paint(outline(0.004f), Color(1.f, 0.92f, 0.97f));
}

} // namespace content
