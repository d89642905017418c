/*
 * Makes a rectangle from a 2 by 2 grid, each corner placed by its own uv, with one shared normal
 * that also settles the winding.
 */
#include "content/meshes/Quad.h"

#include "content/meshes/MeshBuilder.h"

namespace content {

std::shared_ptr<engine::Mesh> BuildQuad(glm::vec2 size) {
    MeshBuilder builder;
    const glm::vec3 toward(0.f, 0.f, -1.f);
    builder.AddGrid(2, 2, false, [&](int row, int column) {
        const glm::vec2 uv(static_cast<float>(column), static_cast<float>(row));
        return SurfacePoint{glm::vec3((uv - 0.5f) * size, 0.f), toward, uv};
    });
    return builder.Build("Quad");
}

} // namespace content
