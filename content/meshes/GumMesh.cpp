#include "content/meshes/GumMesh.h"

#include "content/meshes/Tube.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace content {

std::shared_ptr<engine::Mesh> BuildGumArc(const GumArc& arc) {
    constexpr int kPoints = 48;
    std::vector<TubePoint> path;
    for (int i = 0; i <= kPoints; ++i) {
        const float s = static_cast<float>(i) / kPoints;
        const float angle = arc.halfAngle * (2 * s - 1);
        // Full thickness over most of the arc, closing in a round cap at each end (sin(pi) may
        // come out a hair below 0).
        const float taper = std::pow(std::max(0.f, std::sin(std::numbers::pi_v<float> * s)), 0.3f);
        path.push_back({{arc.radius * std::sin(angle), 0.f, -arc.radius * std::cos(angle)},
                        {0.f, 1.f, 0.f},
                        arc.crossRadii * taper});
    }
    auto mesh = BuildTube(path, false);
    mesh->name = "Gum";
    return mesh;
}

} // namespace content
