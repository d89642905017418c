/*
 * Paints one portrait texture per wall entry and wraps each in its own material. A vertical
 * gradient is laid down first and translucent bubbles go over it, placed by seeded noise.
 */
#include "content/catalogue/Backgrounds.h"

#include "content/paint/Canvas.h"
#include "content/teeth/TextureNoise.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace content {

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 128;                                  // portrait, like the screen
constexpr float kTall = static_cast<float>(kHeight) / kWidth; // the height in widths
constexpr int kBubbles = 9;

struct Wall {
    const char* name;
    engine::Color top;
    engine::Color bottom;
};

// The order matters to callers: authored levels take the walls in turn, and the catalogue picks
// index 1 for generated levels.
constexpr std::array<Wall, 4> kWalls{{
    {"Mint", {0.86f, 0.98f, 0.93f}, {0.55f, 0.86f, 0.78f}},
    {"Sky", {0.88f, 0.95f, 1.00f}, {0.52f, 0.74f, 0.96f}},
    {"Lilac", {0.95f, 0.91f, 1.00f}, {0.72f, 0.62f, 0.92f}},
    {"Peach", {1.00f, 0.94f, 0.86f}, {0.98f, 0.72f, 0.62f}},
}};

std::shared_ptr<engine::Material> MakeWall(const Wall& wall, std::uint32_t seed) {
    paint::Canvas canvas(kWidth, kHeight, kWidth); // 1 across, kTall up
    canvas.Fill([&](glm::vec2 p) {
        return paint::Mix(wall.bottom, wall.top, glm::smoothstep(0.f, 1.f, p.y / kTall));
    });
    const TextureNoise noise(seed);
    for (int i = 0; i < kBubbles; ++i) {
        // Three separate indices per bubble (0 to 2 for the first, 3 to 5 for the next) keep
        // position and size independent. A draw from 0 to 1 gives a height of 0.2 to 1.9 and a
        // radius of 0.04 to 0.12.
        const glm::vec2 centre(noise.Random(3 * i), (0.1f + 0.85f * noise.Random(3 * i + 1)) * kTall);
        const float radius = 0.04f + 0.08f * noise.Random(3 * i + 2);
        canvas.Paint(paint::Circle(centre, radius), engine::Color(1, 1, 1, 0.18f));
    }
    auto material = std::make_shared<engine::Material>("Background");
    material->name = std::string("Background") + wall.name;
    material->mainTexture(canvas.Texture(material->name));
    return material;
}

} // namespace

std::vector<std::shared_ptr<engine::Material>> MakeBackgroundMaterials() {
    std::vector<std::shared_ptr<engine::Material>> walls;
    // Seeds run 41 to 44 in table order, so a wall appended at the end leaves the earlier seeds
    // alone.
    std::uint32_t seed = 41;
    for (const Wall& wall : kWalls)
        walls.push_back(MakeWall(wall, seed++));
    return walls;
}

} // namespace content
