/*
 * Paints three small textures in code, one per function, each on a canvas of its own. The pixel
 * size is also passed as the canvas scale, so positions and radii run from 0 to 1 and hold when a
 * size constant changes. Later paint lies over earlier paint, so the order of the calls is the
 * order of the layers.
 */
#include "content/tools/ToolSprites.h"

#include "content/paint/Canvas.h"

#include <glm/glm.hpp>

#include <array>
#include <cmath>

namespace content {

namespace {
constexpr int kMarkSize = 64;
constexpr int kArrowSize = 128;
constexpr int kPoolSize = 64;
} // namespace

std::shared_ptr<engine::Texture2D> MakePainMarkTexture() {
    paint::Canvas canvas(kMarkSize, kMarkSize, kMarkSize); // texture coordinates
    const engine::Color red(0.92f, 0.12f, 0.16f, 0.95f);
    const engine::Color highlight(1.f, 0.45f, 0.45f, 0.8f);
    canvas.Paint(paint::Circle({0.5f, 0.5f}, 0.26f), red);
    // Droplets thrown around the splat, unevenly so it does not read as a flower.
    constexpr std::array<glm::vec3, 7> kDrops{{{0.f, 0.38f, 0.09f},
                                               {1.1f, 0.36f, 0.06f},
                                               {1.9f, 0.41f, 0.05f},
                                               {2.7f, 0.35f, 0.08f},
                                               {3.6f, 0.40f, 0.045f},
                                               {4.5f, 0.37f, 0.07f},
                                               {5.4f, 0.42f, 0.05f}}};
    // Each drop holds an angle in radians, a distance from the middle and a radius. The farthest
    // reach 0.42 + 0.05 = 0.47, short of the picture's edge at 0.5.
    for (const glm::vec3& drop : kDrops)
        canvas.Paint(
            paint::Circle(glm::vec2(0.5f) + drop.y * glm::vec2(std::cos(drop.x), std::sin(drop.x)), drop.z),
            red);
    canvas.Paint(paint::Circle({0.43f, 0.58f}, 0.07f), highlight);
    return canvas.Texture("PainMark");
}

std::shared_ptr<engine::Texture2D> MakeHintArrowTexture() {
    paint::Canvas canvas(kArrowSize, kArrowSize, kArrowSize);
    // `grow` moves the tip up, the sides outwards and the foot down: 0.035 puts the tip at 0.985
    // and the foot at 0.025, still inside the picture.
    const auto arrow = [](float grow) {
        return paint::Polygon({{0.5f, 0.95f + grow},
                               {0.88f + grow, 0.55f},
                               {0.64f + grow, 0.55f},
                               {0.64f + grow, 0.06f - grow},
                               {0.36f - grow, 0.06f - grow},
                               {0.36f - grow, 0.55f},
                               {0.12f - grow, 0.55f}});
    };
    // The larger blue arrow goes first; the white one covers its middle and leaves the outline.
    canvas.Paint(arrow(0.035f), engine::Color(0.12f, 0.36f, 0.78f, 1.f));
    canvas.Paint(arrow(0.f), engine::Color(1.f, 1.f, 1.f, 1.f));
    return canvas.Texture("HintArrow");
}

std::shared_ptr<engine::Texture2D> MakeLightPoolTexture() {
    paint::Canvas canvas(kPoolSize, kPoolSize, kPoolSize);
    canvas.Fill([](glm::vec2 uv) {
        // Without the clamp the corners would light up again: there r is 1.41, and squaring 1 - r
        // * r = -1 gives full alpha.
        const float r = std::min(1.f, 2.f * glm::distance(uv, glm::vec2(0.5f)));
        const float fade = (1.f - r * r) * (1.f - r * r);
        return engine::Color(1.f, 0.98f, 0.92f, fade);
    });
    return canvas.Texture("LightPool");
}

} // namespace content
