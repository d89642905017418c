/*
 * Turns plane vectors and adds up triangle areas straight from the mesh's vertices, with no
 * transform applied, so a scaled object keeps its unscaled surface.
 */
#include "game/app/GeometryHelper.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

namespace Tandor::Helpers {

glm::vec2 GeometryHelper::Rotate(glm::vec2 v, float theta) {
    // Degrees to radians (pi / 180): (1, 0) turned by 90 becomes about (0, 1).
    const float t = theta * 0.017453292f;
    const float cosT = std::cos(t);
    const float sinT = std::sin(t);
    return {v.x * cosT - v.y * sinT, v.x * sinT + v.y * cosT};
}

float GeometryHelper::CalculateMeshSurface(const engine::Mesh& mesh, bool useSubMesh, int subMesh) {
    const std::vector<int> triangles = useSubMesh ? mesh.GetTriangles(subMesh) : mesh.GetAllTriangles();
    const auto& vertices = mesh.vertices;
    const auto isVertex = [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < vertices.size();
    };

    float surface = 0;
    int skipped = 0;
    // An incomplete last triple is ignored, so 7 indices make two triangles. Adding to i, rather
    // than subtracting from the unsigned size, keeps an empty list from wrapping round.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        if (!isVertex(a) || !isVertex(b) || !isVertex(c)) {
            ++skipped;
            continue;
        }
        const glm::vec3& origin = vertices[static_cast<std::size_t>(a)];
        // The cross product's length is the parallelogram's area, hence the half.
        surface += 0.5f * glm::length(glm::cross(vertices[static_cast<std::size_t>(b)] - origin,
                                                 vertices[static_cast<std::size_t>(c)] - origin));
    }
    if (skipped > 0) {
        engine::Log::Warning("CalculateMeshSurface: skipped " + std::to_string(skipped) +
                             " triangles with indices outside the " + std::to_string(vertices.size()) +
                             " vertices");
    }
    return surface;
}

} // namespace Tandor::Helpers
