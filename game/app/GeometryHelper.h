#pragma once
// Plane rotation and mesh surface.

#include "engine/graphics/Mesh.h"

#include <glm/vec2.hpp>

namespace Tandor::Helpers {

class GeometryHelper {
public:
    GeometryHelper() = delete;

    // `v` turned counter-clockwise by `theta` degrees.
    static glm::vec2 Rotate(glm::vec2 v, float theta);

    // Area of the mesh's triangles: of sub-mesh `subMesh` when `useSubMesh`, else of every sub-mesh.
    // Triangles that index missing vertices are skipped and logged.
    static float CalculateMeshSurface(const engine::Mesh& mesh, bool useSubMesh, int subMesh);
};

} // namespace Tandor::Helpers
