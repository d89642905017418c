/*
 * Gathers points and index triples in two lists and copies them into a mesh. AddGrid stores its
 * points row by row and then joins neighbours through AddTriangle, which reads positions and
 * normals already stored, so a triangle's vertices must be added first. Build changes nothing
 * here, so a builder can be added to and built again.
 */
#include "content/meshes/MeshBuilder.h"

namespace content {

int MeshBuilder::AddVertex(const SurfacePoint& point) {
    m_points.push_back(point);
    return static_cast<int>(m_points.size()) - 1;
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    const auto at = [this](int i) -> const SurfacePoint& { return m_points[static_cast<std::size_t>(i)]; };
    const glm::vec3 face = glm::cross(at(b).position - at(a).position, at(c).position - at(a).position);
    // The cross product is twice the area, so a length under 1e-8 is dropped.
    if (glm::dot(face, face) < 1e-16f) return; // a pole or a collapsed tube end
    const glm::vec3 facing = at(a).normal + at(b).normal + at(c).normal;
    if (glm::dot(face, facing) < 0.f) std::swap(b, c);
    m_triangles.insert(m_triangles.end(), {a, b, c});
}

void MeshBuilder::AddGrid(int rows, int columns, bool wrapColumns,
                          const std::function<SurfacePoint(int, int)>& point) {
    const int first = static_cast<int>(m_points.size());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            AddVertex(point(row, column));
    const int quadColumns = wrapColumns ? columns : columns - 1;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < quadColumns; ++column) {
            // With 4 wrapped columns, column 3 joins column 0; unwrapped, the loop stops before
            // the modulo matters.
            const int next = (column + 1) % columns;
            const int a = first + row * columns + column, b = first + row * columns + next;
            const int c = a + columns, d = b + columns;
            // Both halves share the diagonal a-d, so where a row collapses to a point one still
            // stands.
            AddTriangle(a, b, d);
            AddTriangle(a, d, c);
        }
    }
}

std::shared_ptr<engine::Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    mesh->vertices.reserve(m_points.size());
    mesh->normals.reserve(m_points.size());
    mesh->uv.reserve(m_points.size());
    for (const SurfacePoint& p : m_points) {
        mesh->vertices.push_back(p.position);
        mesh->normals.push_back(p.normal);
        mesh->uv.push_back(p.uv);
    }
    mesh->SetTriangles(m_triangles);
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace content
