/*
 * Edits a mesh's triangle lists and derives its normals and bounds. Each change to the lists
 * raises m_topologyVersion, by which the partial RecalculateNormals notices that its
 * vertex-to-triangle map is out of date. Normals and bounds are not redone by such a change; the
 * caller asks for them. The full pass adds each triangle's normal to its corners, while the
 * partial pass gathers them per vertex through the map.
 */
#include "engine/graphics/Mesh.h"

#include "engine/core/Log.h"

#include <string>
#include <utility>

namespace engine {
namespace {

bool CheckSubMesh(int subMesh, int count, const char* operation) {
    if (subMesh >= 0 && subMesh < count) return true;
    Log::Error(std::string("Mesh::") + operation + ": sub-mesh " + std::to_string(subMesh) +
               " out of range (count " + std::to_string(count) + ")");
    return false;
}

} // namespace

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) {
        Log::Error("Mesh::SetSubMeshCount: negative count " + std::to_string(count));
        return;
    }
    m_triangles.resize(static_cast<std::size_t>(count));
    // The coarse levels stand in for all sub-meshes together, so a change to one makes them stale.
    // Set them after the triangles, or they are lost.
    m_coarse.clear();
    ++m_topologyVersion;
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (!CheckSubMesh(subMesh, SubMeshCount(), "SetTriangles")) return;
    m_triangles[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    m_coarse.clear();
    ++m_topologyVersion;
}

void Mesh::SetCoarseTriangles(std::vector<std::vector<int>> levels) {
    m_coarse = std::move(levels);
    ++m_topologyVersion;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Static, so that the reference returned for a bad index stays valid after the call.
    static const std::vector<int> none;
    if (!CheckSubMesh(subMesh, SubMeshCount(), "GetTriangles")) return none;
    return m_triangles[static_cast<std::size_t>(subMesh)];
}

std::vector<int> Mesh::GetAllTriangles() const {
    std::vector<int> all;
    for (const auto& triangles : m_triangles)
        all.insert(all.end(), triangles.begin(), triangles.end());
    return all;
}

} // namespace engine

namespace engine {

namespace {

// The cross product's length is twice the area, so big faces weigh more.
glm::vec3 FaceNormal(const std::vector<glm::vec3>& vertices, std::size_t a, std::size_t b, std::size_t c) {
    return glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
}

glm::vec3 Normalised(glm::vec3 sum) {
    const float length = glm::length(sum);
    // A vertex with no triangle, or only zero-area ones, sums to zero; it gets the up direction
    // instead of a division by zero.
    return length > 0.f ? sum / length : glm::vec3(0.f, 1.f, 0.f);
}

} // namespace

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.f));
    for (const auto& triangles : m_triangles) {
        // One or two indices left over at the end of a list are ignored.
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(triangles[i]);
            const auto b = static_cast<std::size_t>(triangles[i + 1]);
            const auto c = static_cast<std::size_t>(triangles[i + 2]);
            // A negative index turns into a huge unsigned number in the casts above, so this one
            // comparison drops it too.
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            const glm::vec3 n = FaceNormal(vertices, a, b, c);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (auto& n : normals)
        n = Normalised(n);
    MarkChanged();
}

// Each listed normal is summed again from its own triangles in triangle order: the very additions
// the whole recomputation makes for it, so both give the same bits.
void Mesh::RecalculateNormals(std::span<const int> moved) {
    // Without a normal for each vertex there is nothing current to keep, so all are computed.
    if (normals.size() != vertices.size()) return RecalculateNormals();
    PrepareNormalUpdates();
    // A triangle's normal depends on its three corners, so moving one vertex also changes the
    // normals of the others in its triangles.
    for (const int v : m_vertexTriangles.Neighbourhood(moved)) {
        glm::vec3 sum(0.f);
        for (const int start : m_vertexTriangles.TrianglesOf(v)) {
            const auto corners = m_vertexTriangles.Triangle(start);
            sum += FaceNormal(vertices, static_cast<std::size_t>(corners[0]), static_cast<std::size_t>(corners[1]),
                              static_cast<std::size_t>(corners[2]));
        }
        normals[static_cast<std::size_t>(v)] = Normalised(sum);
    }
    MarkChanged();
}

void Mesh::PrepareNormalUpdates() {
    if (!m_vertexTriangles.IsFor(vertices.size(), m_topologyVersion))
        m_vertexTriangles.Build(m_triangles, vertices.size(), m_topologyVersion);
}

// Covers every vertex, including those no triangle uses. Nothing in the mesh calls it, so call it
// after moving vertices.
void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        m_bounds = Bounds{};
        return;
    }
    m_bounds = Bounds{vertices.front(), vertices.front()};
    for (const auto& v : vertices)
        m_bounds.Encapsulate(v);
    MarkChanged();
}

} // namespace engine
