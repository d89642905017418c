#pragma once
// A triangle mesh: vertex arrays shared by every sub-mesh, and one triangle index list per sub-mesh.

#include "engine/graphics/detail/VertexTriangles.h"
#include "engine/math/Bounds.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <string>
#include <vector>

namespace engine {

// Copying a mesh copies everything (the game keeps live copies of source meshes) but the
// vertex-to-triangle map, which a copy shares until its triangles change.
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;

    int SubMeshCount() const { return static_cast<int>(m_triangles.size()); }
    // Adds empty sub-meshes or drops the last ones; a negative count is refused and logged.
    void SetSubMeshCount(int count);

    // Three vertex indices per triangle. An index outside 0..SubMeshCount()-1 is refused and logged.
    void SetTriangles(std::vector<int> triangles, int subMesh = 0);
    // The sub-mesh's triangles; empty (and logged) for a sub-mesh that does not exist.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Every sub-mesh's triangles, in sub-mesh order.
    std::vector<int> GetAllTriangles() const;

    // Stand-ins with fewer triangles over the same vertices, finest first, each drawn in place of
    // every sub-mesh where the mesh covers few pixels (each next one where it covers half as many);
    // empty: none. Changing the sub-meshes drops them.
    void SetCoarseTriangles(std::vector<std::vector<int>> levels);
    const std::vector<std::vector<int>>& CoarseTriangles() const { return m_coarse; }

    // Smooth normals from the triangles (area weighted); vertices split along seams keep their own.
    void RecalculateNormals();
    // The same normals, recomputed only where the `moved` vertices changed them (theirs and their
    // triangles' other vertices'); every other normal must be current. The first call makes a
    // vertex-to-triangle map (again after SetTriangles): nothing moved makes it ahead.
    void RecalculateNormals(std::span<const int> moved);
    // Makes that map now (if not current), so that copies made after share it.
    void PrepareNormalUpdates();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return m_bounds; }

    // Counts changes of the vertex data, so that a renderer re-uploads only what changed.
    unsigned Version() const { return m_version; }
    void MarkChanged() { ++m_version; }
    // Counts changes of the triangle lists (SetTriangles, SetSubMeshCount, SetCoarseTriangles); no
    // MarkChanged needed.
    unsigned TopologyVersion() const { return m_topologyVersion; }

private:
    std::vector<std::vector<int>> m_triangles = std::vector<std::vector<int>>(1);
    std::vector<std::vector<int>> m_coarse;
    Bounds m_bounds;
    unsigned m_version = 0;
    unsigned m_topologyVersion = 0;
    VertexTriangles m_vertexTriangles; // for partial recomputation, made at its first use
};

} // namespace engine
