/*
 * Derives aim points on a tooth from its mesh and its cavity points. Everything is worked out in
 * the tooth's own space, where the front faces negative z and y runs up the crown. CrownFront and
 * CavityCentre return world positions that hold only for the tooth's present pose, while
 * FrontSweep stays in local space and its caller must transform each point when using it.
 */
#include "main/automation/ToothTargets.h"

#include "engine/core/Object.h"
#include "engine/graphics/MeshFilter.h"
#include "game/gameplay/Teeth.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dentist::automation {

namespace {

// The tooth must carry a MeshFilter with a mesh; both are used without a check.
const engine::Mesh& MeshOf(const Tandor::Teeth& tooth) {
    return *tooth.GetObject().GetComponent<engine::MeshFilter>()->sharedMesh;
}

} // namespace

bool IsRayTarget(const Tandor::Teeth& tooth) {
    return tooth.GetObject().CompareTag("teeth");
}

glm::vec3 CrownFront(const Tandor::Teeth& tooth) {
    const engine::Bounds& bounds = MeshOf(tooth).GetBounds();
    return tooth.GetTransform().TransformPoint({0.f, bounds.max.y / 2, bounds.min.z});
}

glm::vec3 CavityCentre(const Tandor::Teeth& tooth) {
    glm::vec3 centre(0.f);
    const auto& points = tooth.m_teethMeshController->cavitySelectedPoints();
    for (const auto& point : points)
        centre += point.position;
    // With no points the centre stays at zero, and the result is the tooth's own origin.
    if (!points.empty()) centre /= static_cast<float>(points.size());
    return tooth.GetTransform().TransformPoint(centre);
}

std::vector<glm::vec3> FrontSweep(const Tandor::Teeth& tooth, int rows) {
    const engine::Mesh& mesh = MeshOf(tooth);
    const float height = mesh.GetBounds().max.y;
    std::vector<glm::vec3> front; // vertices facing the camera, clear of the gum line
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        if (mesh.normals[i].z < -0.4f && mesh.vertices[i].y > 0.08f * height)
            front.push_back(mesh.vertices[i]);
    if (front.empty()) return {};
    // Compares x and y only, and returns a real vertex, so the point keeps the depth of the
    // surface. It needs a non-empty `front`, hence the return above.
    const auto nearest = [&](glm::vec2 at) {
        return *std::min_element(front.begin(), front.end(), [&](const glm::vec3& a, const glm::vec3& b) {
            return glm::distance(glm::vec2(a), at) < glm::distance(glm::vec2(b), at);
        });
    };
    std::vector<glm::vec3> sweep;
    for (int row = 0; row < rows; ++row) {
        // Three rows lie at 0.15, 0.525 and 0.9 of the height. The max keeps a single row from
        // dividing by zero and puts it at 0.15.
        const float y =
            height * (0.15f + 0.75f * static_cast<float>(row) / static_cast<float>(std::max(rows - 1, 1)));
        // Left starts greater than right, and stays so unless a vertex lies within 0.006 of this
        // height.
        float left = std::numeric_limits<float>::max(), right = -left;
        for (const glm::vec3& v : front)
            if (std::abs(v.y - y) < 0.006f) left = std::min(left, v.x), right = std::max(right, v.x);
        if (left > right) continue; // no vertex at this height
        constexpr int kAcross = 6;
        for (int i = 0; i <= kAcross; ++i) {
            // Even rows run from left to right and odd rows back, so the path goes on from the
            // side where the last row ended. Each row gives seven points, pulled in 0.004 from
            // both edges.
            const float t = static_cast<float>(row % 2 == 0 ? i : kAcross - i) / kAcross;
            sweep.push_back(nearest({glm::mix(left + 0.004f, right - 0.004f, t), y}));
        }
    }
    return sweep;
}

} // namespace dentist::automation
