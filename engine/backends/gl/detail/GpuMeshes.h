#pragma once
// The GPU copies of meshes: one vertex array per mesh (position, normal, texture coordinate) with
// every sub-mesh's triangles, then the coarse stand-ins', in one index buffer. Vertices are uploaded
// again when the mesh's Version() moved on, indices when its TopologyVersion() did. Copies of
// meshes that no longer exist are freed by Sweep(). Needs the GL context current.

#include "engine/backends/gl/RenderStats.h"
#include "engine/graphics/Mesh.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

struct GpuMesh {
    struct Range {
        std::size_t firstIndex = 0;
        int indexCount = 0;
    };
    unsigned vertexArray = 0;
    std::vector<Range> subMeshes;
    std::vector<Range> coarse; // the mesh's coarse stand-ins, finest first
};

class GpuMeshes {
public:
    GpuMeshes() = default;
    ~GpuMeshes(); // frees what Release() has not
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;

    // `mesh` on the GPU as of now, uploading what changed (counted in `stats`); none for a mesh
    // without vertices.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh, RenderStats& stats);

    void Sweep();   // frees the copies of meshes that are gone
    void Release(); // frees every copy
    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> owner;
        GpuMesh gpu;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        unsigned version = 0;
        unsigned topologyVersion = 0;
        std::size_t vertexCount = 0;
        bool filled = false;
    };
    static void Free(Entry& entry);
    void UploadVertices(Entry& entry, const Mesh& mesh, RenderStats& stats);
    static void UploadIndices(Entry& entry, const Mesh& mesh, RenderStats& stats);

    std::unordered_map<const Mesh*, Entry> m_entries;
    std::vector<float> m_staging; // interleaved vertices on their way up
};

} // namespace engine
