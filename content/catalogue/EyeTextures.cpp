#include "content/catalogue/EyeTextures.h"

#include "content/paint/Canvas.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace content {

namespace {

struct Iris {
    const char* name;
    engine::Color colour;
};

constexpr std::array<Iris, 4> kIrises{{
    {"Brown", {0.48f, 0.29f, 0.14f}},
    {"Green", {0.30f, 0.64f, 0.36f}},
    {"Blue", {0.26f, 0.54f, 0.92f}},
    {"Hazel", {0.66f, 0.50f, 0.22f}},
}};

// On the eyeball, uv radius 0.5 is its silhouette seen from the front.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kIrisRadius = 0.23f;
constexpr float kPupilRadius = 0.10f;

engine::Color Scaled(engine::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

std::shared_ptr<engine::Texture2D> MakeEye(const Iris& iris) {
    paint::Canvas canvas(kEyeTextureSize, kEyeTextureSize, kEyeTextureSize); // texture coordinates
    // The white shades faintly toward the sides, where the ball turns away.
    canvas.Fill([](glm::vec2 uv) {
        const float shade = 1.f - 0.12f * glm::smoothstep(0.25f, 0.5f, glm::distance(uv, kCentre));
        return engine::Color(shade, shade, std::min(1.f, shade + 0.02f));
    });
    // The iris: a dark rim, fine radial streaks and a lighter ring round the pupil.
    canvas.Paint(paint::Circle(kCentre, kIrisRadius), [&](glm::vec2 uv) {
        const glm::vec2 d = uv - kCentre;
        const float r = glm::length(d) / kIrisRadius;
        const float streaks = 0.92f + 0.08f * std::sin(28.f * std::atan2(d.y, d.x));
        const float light = glm::mix(1.25f, 0.75f, glm::smoothstep(0.45f, 1.f, r)) * streaks;
        return Scaled(iris.colour, light);
    });
    canvas.Paint(paint::Ring(kCentre, kIrisRadius, 0.025f), Scaled(iris.colour, 0.45f));
    canvas.Paint(paint::Circle(kCentre, kPupilRadius), engine::Color(0.07f, 0.06f, 0.08f));
    // Highlights up and to one side, the same on both eyes, so they read as one light.
    canvas.Paint(paint::Circle(kCentre + glm::vec2(0.07f, 0.08f), 0.055f), engine::Color(1, 1, 1, 0.95f));
    canvas.Paint(paint::Circle(kCentre + glm::vec2(-0.07f, -0.07f), 0.025f), engine::Color(1, 1, 1, 0.7f));
    return canvas.Texture(std::string("Eye") + iris.name);
}

} // namespace

std::vector<std::shared_ptr<engine::Texture2D>> MakeEyeTextures() {
    std::vector<std::shared_ptr<engine::Texture2D>> eyes;
    for (const Iris& iris : kIrises)
        eyes.push_back(MakeEye(iris));
    return eyes;
}

} // namespace content
