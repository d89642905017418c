/*
 * Picks random points on a mesh's surface, with larger triangles picked more often. Refresh lists
 * the usable triangles with a running total of their areas and rebuilds that list only when the
 * mesh or one of its versions changes; Pick then searches the totals. Refresh must come first, and
 * Pick needs at least one listed triangle.
 */
#include "engine/particles/detail/SurfacePicker.h"

#include "engine/core/Random.h"
#include "engine/graphics/Mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

// Counts triangles that Refresh may skip as well, so the room reserved from it is always enough.
std::size_t TriangleCount(const Mesh& mesh) {
    std::size_t indices = 0;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
        indices += mesh.GetTriangles(subMesh).size();
    return indices / 3;
}

} // namespace

void SurfacePicker::MakeRoom(const Mesh& mesh) {
    m_triangles.reserve(TriangleCount(mesh));
}

void SurfacePicker::Refresh(const std::shared_ptr<Mesh>& mesh) {
    // True when both share one owner. The address alone could mistake a new mesh made where a
    // freed one lay for the old one.
    const bool sameMesh = !m_identity.owner_before(mesh) && !mesh.owner_before(m_identity);
    if (sameMesh && m_mesh == mesh.get() &&
        (!mesh || (m_version == mesh->Version() && m_topologyVersion == mesh->TopologyVersion())))
        return;
    m_identity = mesh;
    m_mesh = mesh.get();
    m_triangles.clear();
    if (!mesh) return;
    m_version = mesh->Version();
    m_topologyVersion = mesh->TopologyVersion();
    MakeRoom(*mesh);
    const auto& vertices = mesh->vertices;
    const auto count = static_cast<int>(vertices.size());
    const auto vertex = [&](int i) { return vertices[static_cast<std::size_t>(i)]; };
    float total = 0;
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = mesh->GetTriangles(subMesh);
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
            // This is twice the area, which does no harm: Pick scales its draw by the same doubled
            // total.
            const float area = glm::length(glm::cross(vertex(b) - vertex(a), vertex(c) - vertex(a)));
            // Triangles without area are left out, since they have no normal to fall back on.
            if (!(area > 0)) continue;
            total += area;
            m_triangles.push_back({a, b, c, total});
        }
    }
}

SurfacePoint SurfacePicker::Pick(Random& random) const {
    const auto vertex = [&](int i) { return m_mesh->vertices[static_cast<std::size_t>(i)]; };
    const auto normal = [&](int i) { return m_mesh->normals[static_cast<std::size_t>(i)]; };
    const float at = random.Value() * m_triangles.back().cumulativeArea;
    // Finds the first running total not below the draw. For weights 1 and 3 the totals are 1 and
    // 4, so a draw of 2.5 lands on the second triangle.
    const auto it = std::lower_bound(m_triangles.begin(), m_triangles.end(), at,
                                     [](const Triangle& t, float area) { return t.cumulativeArea < area; });
    const Triangle& t = it == m_triangles.end() ? m_triangles.back() : *it;
    float u = random.Value();
    float v = random.Value();
    // For example, 0.8 and 0.6 become 0.2 and 0.4, which leaves w at 0.4; without the fold w would
    // be negative and the point outside.
    if (u + v > 1) { // folded back into the triangle
        u = 1 - u;
        v = 1 - v;
    }
    const float w = 1 - u - v;
    const glm::vec3 position = w * vertex(t.a) + u * vertex(t.b) + v * vertex(t.c);
    glm::vec3 facing = glm::cross(vertex(t.b) - vertex(t.a), vertex(t.c) - vertex(t.a));
    // Vertex normals are blended only when there is one per vertex and they do not cancel out;
    // otherwise the triangle's own normal stays.
    if (m_mesh->normals.size() == m_mesh->vertices.size()) {
        const glm::vec3 smooth = w * normal(t.a) + u * normal(t.b) + v * normal(t.c);
        if (glm::length(smooth) > 0) facing = smooth;
    }
    return {position, glm::normalize(facing)};
}

} // namespace engine
