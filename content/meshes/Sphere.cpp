#include "content/meshes/Sphere.h"

#include "content/meshes/MeshBuilder.h"

#include <glm/glm.hpp>

#include <cmath>
#include <numbers>

namespace content {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Unit direction at ring fraction v (0 bottom pole, 1 top) and around fraction u (0 at -Z).
glm::vec3 Direction(float u, float v) {
    const float polar = kPi * (1.f - v);
    const float around = 2.f * kPi * u;
    return {std::sin(polar) * std::sin(around), std::cos(polar), -std::sin(polar) * std::cos(around)};
}
} // namespace

std::shared_ptr<engine::Mesh> BuildSphere(glm::vec3 radii, int rings, int segments, Facing facing) {
    const float side = facing == Facing::Outside ? 1.f : -1.f;
    MeshBuilder builder;
    builder.AddGrid(rings + 1, segments + 1, false, [&](int row, int column) {
        const glm::vec2 uv(static_cast<float>(column) / static_cast<float>(segments),
                           static_cast<float>(row) / static_cast<float>(rings));
        const glm::vec3 d = Direction(uv.x, uv.y);
        return SurfacePoint{d * radii, side * glm::normalize(d / radii), uv};
    });
    return builder.Build(facing == Facing::Outside ? "Sphere" : "InsideSphere");
}

std::shared_ptr<engine::Mesh> BuildEyeball(float radius) {
    constexpr int kRings = 16, kSegments = 24;
    MeshBuilder builder;
    builder.AddGrid(kRings + 1, kSegments + 1, false, [&](int row, int column) {
        const glm::vec3 d =
            Direction(static_cast<float>(column) / kSegments, static_cast<float>(row) / kRings);
        // The viewer faced by +Z sees the ball's +X on their left, hence u falls with x.
        return SurfacePoint{d * radius, d, {0.5f - 0.5f * d.x, 0.5f + 0.5f * d.y}};
    });
    return builder.Build("Eyeball");
}

} // namespace content
