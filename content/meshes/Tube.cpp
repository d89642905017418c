#include "content/meshes/Tube.h"

#include "content/meshes/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

std::shared_ptr<engine::Mesh> BuildTube(const std::vector<TubePoint>& path, bool closed, int sides) {
    MeshBuilder builder;
    const int count = static_cast<int>(path.size());
    if (count < 2) return builder.Build("Tube");
    const auto at = [&](int i) -> const TubePoint& {
        return path[static_cast<std::size_t>(closed ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };
    // A closed tube repeats its first ring at the end so that u can run from 0 to 1.
    const int rings = closed ? count + 1 : count;
    builder.AddGrid(rings, sides + 1, false, [&](int ring, int side) {
        const TubePoint& p = at(ring);
        const glm::vec3 tangent = glm::normalize(at(ring + 1).position - at(ring - 1).position);
        const glm::vec3 sideways = glm::normalize(glm::cross(tangent, p.up));
        const glm::vec3 up = glm::cross(sideways, tangent);
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(side) / static_cast<float>(sides);
        const glm::vec2 c(std::cos(angle), std::sin(angle));
        const glm::vec3 offset = up * (c.x * p.radii.x) + sideways * (c.y * p.radii.y);
        // The ellipse's normal: its gradient, (cos / a, sin / b) across the section.
        const glm::vec3 normal = up * (c.x * p.radii.y) + sideways * (c.y * p.radii.x);
        const float length = glm::length(normal);
        // A collapsed end ring is the tip of a rounded cap: it faces along the path.
        const glm::vec3 unit = length > 0 ? normal / length : (ring == 0 ? -tangent : tangent);
        return SurfacePoint{p.position + offset,
                            unit,
                            {static_cast<float>(ring) / static_cast<float>(rings - 1),
                             static_cast<float>(side) / static_cast<float>(sides)}};
    });
    return builder.Build("Tube");
}

} // namespace content
