/*
 * Keeps one vertex array and two buffers per mesh, in a map keyed by the mesh's address. Get() is
 * the way in: it finds or creates the entry, compares the vertex count and the two version numbers
 * with those of the last upload, and sends vertices, indices or both. Index ranges are rebuilt
 * together with the index buffer, so a draw can pick a sub-mesh or a coarse level by its range.
 * Sweep() and Release() give the GL objects back through Free().
 */
#include "engine/backends/gl/detail/GpuMeshes.h"

#include "engine/backends/gl/detail/GlApi.h"

#include <cstdint>

namespace engine {

namespace {

constexpr int kFloatsPerVertex = 8; // position 3, normal 3, texture coordinate 2

// Compares ownership, not addresses: a new mesh may be allocated where a dead one stood and would
// then find that one's entry. This works on an expired pointer too, and the empty owner of a fresh
// entry matches no live mesh.
bool SameOwner(const std::weak_ptr<Mesh>& a, const std::shared_ptr<Mesh>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

GpuMeshes::~GpuMeshes() {
    Release();
}

void GpuMeshes::Free(Entry& entry) {
    if (entry.gpu.vertexArray) glDeleteVertexArrays(1, &entry.gpu.vertexArray);
    if (entry.vertexBuffer) glDeleteBuffers(1, &entry.vertexBuffer);
    if (entry.indexBuffer) glDeleteBuffers(1, &entry.indexBuffer);
    // The reset clears the names and `filled`, so a second Free() deletes nothing and the next
    // upload sends everything.
    entry = Entry{};
}

// Normals and texture coordinates that the mesh lacks (or has too few of) read as facing the
// default camera and as (0, 0).
void GpuMeshes::UploadVertices(Entry& entry, const Mesh& mesh, RenderStats& stats) {
    std::vector<float>& staging = m_staging;
    staging.clear();
    staging.reserve(mesh.vertices.size() * kFloatsPerVertex);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const glm::vec3& p = mesh.vertices[i];
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.f, 0.f, -1.f);
        const glm::vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0.f);
        staging.insert(staging.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    const auto bytes = static_cast<GLsizeiptr>(staging.size() * sizeof(float));
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    // glBufferSubData needs storage that is already there. A fresh entry has a count of 0 and
    // Get() turns empty meshes away, so the first upload goes through glBufferData.
    if (entry.vertexCount == mesh.vertices.size())
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, staging.data());
    else
        glBufferData(GL_ARRAY_BUFFER, bytes, staging.data(), GL_DYNAMIC_DRAW);
    entry.vertexCount = mesh.vertices.size();
    entry.version = mesh.Version();
    stats.meshUploadBytes += static_cast<std::size_t>(bytes);
}

namespace {

// Appends the triangles of `triangles` whose indices all lie below `vertexCount`: one that points
// past the vertices would read garbage on the GPU.
GpuMesh::Range AppendTriangles(std::vector<std::uint32_t>& indices, const std::vector<int>& triangles,
                               int vertexCount) {
    // firstIndex counts indices from the start of the shared buffer, not bytes.
    GpuMesh::Range range{indices.size(), 0};
    // One or two indices left over at the end are ignored. With 4 vertices, {0,1,2, 0,2,9} keeps
    // the first triangle alone, so indexCount is 3.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        indices.insert(indices.end(), {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b),
                                       static_cast<std::uint32_t>(c)});
    }
    range.indexCount = static_cast<int>(indices.size() - range.firstIndex);
    return range;
}

} // namespace

void GpuMeshes::UploadIndices(Entry& entry, const Mesh& mesh, RenderStats& stats) {
    std::vector<std::uint32_t> indices;
    entry.gpu.subMeshes.clear();
    const auto vertexCount = static_cast<int>(mesh.vertices.size());
    // A sub-mesh left without triangles still gets its range, with a count of 0, so positions in
    // subMeshes match the mesh's own sub-mesh numbers.
    for (int s = 0; s < mesh.SubMeshCount(); ++s)
        entry.gpu.subMeshes.push_back(AppendTriangles(indices, mesh.GetTriangles(s), vertexCount));
    entry.gpu.coarse.clear();
    for (const std::vector<int>& level : mesh.CoarseTriangles())
        entry.gpu.coarse.push_back(AppendTriangles(indices, level, vertexCount));
    const auto bytes = static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t));
    // The index buffer binding is part of the vertex array's state: with this array bound the
    // buffer is recorded in it, and no other array has its binding changed.
    glBindVertexArray(entry.gpu.vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    entry.topologyVersion = mesh.TopologyVersion();
    stats.meshUploadBytes += static_cast<std::size_t>(bytes);
}

const GpuMesh* GpuMeshes::Get(const std::shared_ptr<Mesh>& mesh, RenderStats& stats) {
    if (!mesh || mesh->vertices.empty()) return nullptr;
    Entry& entry = m_entries[mesh.get()];
    if (!SameOwner(entry.owner, mesh)) {
        Free(entry);
        entry.owner = mesh;
        glGenVertexArrays(1, &entry.gpu.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
        // Each attribute pointer remembers the buffer bound at the time of the call. Later uploads
        // refill that same buffer, so this set-up is done once per mesh. The stride is 32 bytes,
        // with normals at byte 12 and texture coordinates at 24.
        glBindVertexArray(entry.gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
        constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(6 * sizeof(float)));
        glBindVertexArray(0);
    }
    // A mesh refilled in place may keep its version with a new vertex count: that counts as a change,
    // of the indices too (their check against the vertex count).
    const bool resized = entry.vertexCount != mesh->vertices.size();
    if (!entry.filled || resized || entry.version != mesh->Version()) UploadVertices(entry, *mesh, stats);
    if (!entry.filled || resized || entry.topologyVersion != mesh->TopologyVersion())
        UploadIndices(entry, *mesh, stats);
    entry.filled = true;
    // The pointer leads into the map. Adding other meshes does not move it, but it dies when
    // Sweep() erases the entry or Release() clears the map.
    return &entry.gpu;
}

void GpuMeshes::Sweep() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.owner.expired()) {
            Free(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuMeshes::Release() {
    for (auto& [mesh, entry] : m_entries)
        Free(entry);
    m_entries.clear();
}

} // namespace engine
