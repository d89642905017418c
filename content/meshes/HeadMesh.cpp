#include "content/meshes/HeadMesh.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Tube.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace content {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr int kRimPoints = 72; // around the opening, for the skull and the lips alike
constexpr int kRings = 40;     // from the opening to the back of the head

// The point of the skull's unit sphere (the skull scaled to a ball) for a point on the skull.
glm::vec3 ToUnit(const HeadShape& head, const glm::vec3& point) {
    return glm::normalize((point - head.centre) / head.radii);
}

float SignedPower(float value, float exponent) {
    return std::copysign(std::pow(std::abs(value), exponent), value);
}
} // namespace

glm::vec3 HeadFrontAt(const HeadShape& head, glm::vec2 xy) {
    const glm::vec2 rel = (xy - glm::vec2(head.centre)) / glm::vec2(head.radii);
    const float depth = std::sqrt(std::max(0.f, 1.f - glm::dot(rel, rel)));
    return {xy, head.centre.z - head.radii.z * depth};
}

glm::vec3 HeadNormalAt(const HeadShape& head, const glm::vec3& point) {
    return glm::normalize((point - head.centre) / (head.radii * head.radii));
}

glm::vec3 MouthRimPoint(const HeadShape& head, float angle) {
    const float exponent = 2.f / head.mouthSquareness;
    const glm::vec2 offset(SignedPower(std::cos(angle), exponent), SignedPower(std::sin(angle), exponent));
    return HeadFrontAt(head, head.mouthCentre + offset * head.mouthRadii);
}

std::shared_ptr<engine::Mesh> BuildHead(const HeadShape& head) {
    // Each column is the great circle from a rim point to the point opposite the mouth, so the
    // columns fan out from the opening without crossing and meet at the back.
    const glm::vec3 back = -ToUnit(head, HeadFrontAt(head, head.mouthCentre));
    std::vector<glm::vec3> rim;
    for (int i = 0; i < kRimPoints; ++i)
        rim.push_back(ToUnit(head, MouthRimPoint(head, kTwoPi * static_cast<float>(i) / kRimPoints)));
    MeshBuilder builder;
    builder.AddGrid(kRings + 1, kRimPoints, true, [&](int ring, int column) {
        const glm::vec3& from = rim[static_cast<std::size_t>(column)];
        const float t = static_cast<float>(ring) / kRings;
        const float omega = std::acos(std::clamp(glm::dot(from, back), -1.f, 1.f));
        const glm::vec3 unit =
            glm::normalize(std::sin((1 - t) * omega) * from + std::sin(t * omega) * back); // slerp
        const glm::vec3 position = head.centre + unit * head.radii;
        return SurfacePoint{
            position, HeadNormalAt(head, position), {static_cast<float>(column) / kRimPoints, t}};
    });
    return builder.Build("Head");
}

std::shared_ptr<engine::Mesh> BuildLips(const HeadShape& head, float thickness) {
    std::vector<TubePoint> path;
    for (int i = 0; i < kRimPoints; ++i) {
        const glm::vec3 rim = MouthRimPoint(head, kTwoPi * static_cast<float>(i) / kRimPoints);
        const glm::vec3 normal = HeadNormalAt(head, rim);
        // Raised a little off the skin, fuller across than outward.
        path.push_back({rim + normal * (0.2f * thickness), normal, {0.35f * thickness, 0.5f * thickness}});
    }
    auto mesh = BuildTube(path, true);
    mesh->name = "Lips";
    return mesh;
}

} // namespace content
