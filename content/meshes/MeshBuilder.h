#pragma once
// Collects vertices and triangles for the procedural meshes. Each triangle is wound so that it faces
// the way its vertices' normals point, so builders only have to get the normals right.

#include "engine/graphics/Mesh.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content {

struct SurfacePoint {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f}; // unit length
    glm::vec2 uv{0.f};
};

class MeshBuilder {
public:
    int AddVertex(const SurfacePoint& point); // returns its index
    // A triangle of three added vertices, facing along their normals; a zero-area one is dropped.
    void AddTriangle(int a, int b, int c);
    // rows x columns points from point(row, column), joined into quads between neighbours;
    // wrapColumns also joins the last column to the first.
    void AddGrid(int rows, int columns, bool wrapColumns, const std::function<SurfacePoint(int, int)>& point);

    // The mesh so far with the given name, normals as given, bounds computed.
    std::shared_ptr<engine::Mesh> Build(std::string name) const;

private:
    std::vector<SurfacePoint> m_points;
    std::vector<int> m_triangles;
};

} // namespace content
