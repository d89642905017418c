#include "content/meshes/RoundedBox.h"

#include "content/meshes/MeshBuilder.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace content {

namespace {

constexpr int kFlatSteps = 6;  // across the flat middle of a face
constexpr int kRoundSteps = 4; // across each half of a rounded edge

// Coordinates across one axis of a face, from -extent to extent: even steps over the flat middle,
// and over the rounded bands steps of even angle, so the curve is as smooth as the flat part is cheap.
std::vector<float> AxisSteps(float extent, float radius) {
    const float flat = extent - radius;
    std::vector<float> steps;
    for (int i = kRoundSteps; i > 0; --i)
        steps.push_back(
            -flat - radius * std::tan(std::numbers::pi_v<float> / 4 * static_cast<float>(i) / kRoundSteps));
    for (int i = 0; i <= kFlatSteps; ++i)
        steps.push_back(-flat + 2 * flat * static_cast<float>(i) / kFlatSteps);
    for (int i = 1; i <= kRoundSteps; ++i)
        steps.push_back(
            flat + radius * std::tan(std::numbers::pi_v<float> / 4 * static_cast<float>(i) / kRoundSteps));
    return steps;
}

struct Face {
    glm::vec3 normal, right, up; // as seen from outside the face
};

const std::array<Face, 6> kFaces{{
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  // front
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},  // back
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   // right
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, // left
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   // top
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, // bottom
}};

float Along(const glm::vec3& axis, const glm::vec3& v) {
    return std::abs(glm::dot(axis, v));
}

} // namespace

std::shared_ptr<engine::Mesh> BuildRoundedBox(glm::vec3 halfExtents, float radius) {
    radius = std::clamp(radius, 0.f, std::min({halfExtents.x, halfExtents.y, halfExtents.z}));
    const glm::vec3 inner = halfExtents - glm::vec3(radius);
    MeshBuilder builder;
    for (const Face& face : kFaces) {
        const float rightExtent = Along(face.right, halfExtents), upExtent = Along(face.up, halfExtents);
        const std::vector<float> across = AxisSteps(rightExtent, radius), down = AxisSteps(upExtent, radius);
        const glm::vec3 centre = face.normal * Along(face.normal, halfExtents);
        builder.AddGrid(static_cast<int>(down.size()), static_cast<int>(across.size()), false,
                        [&](int row, int column) {
                            const float x = across[static_cast<std::size_t>(column)];
                            const float y = down[static_cast<std::size_t>(row)];
                            const glm::vec3 onBox = centre + face.right * x + face.up * y;
                            const glm::vec3 core = glm::clamp(onBox, -inner, inner);
                            const glm::vec3 out = onBox - core;
                            const glm::vec3 normal = glm::length(out) > 0 ? glm::normalize(out) : face.normal;
                            const glm::vec2 uv(0.5f + 0.5f * x / rightExtent, 0.5f + 0.5f * y / upExtent);
                            return SurfacePoint{core + normal * radius, normal, uv};
                        });
    }
    return builder.Build("RoundedBox");
}

} // namespace content
