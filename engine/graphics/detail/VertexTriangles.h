#pragma once
// Each vertex's triangles, in the mesh's triangle order, so that a normal can be summed again from
// its own triangles alone. Made for one topology; Build reuses its room, so a mesh whose vertices
// move never allocates here again.

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class VertexTriangles {
public:
    // `triangles`: every sub-mesh's index list in order; triangles with an index outside the
    // vertices are left out, as normals leave them out.
    void Build(std::span<const std::vector<int>> triangles, std::size_t vertexCount, unsigned topology);
    bool IsFor(std::size_t vertexCount, unsigned topology) const {
        return m_built && m_vertexCount == vertexCount && m_topology == topology;
    }
    // Where each triangle of `vertex` starts, once per corner the vertex takes, for Triangle.
    std::span<const int> TrianglesOf(int vertex) const;
    std::span<const int, 3> Triangle(int start) const { return std::span<const int, 3>(m_flat.data() + start, 3); }

    // The moved vertices and every vertex sharing a triangle with one, each once.
    std::span<const int> Neighbourhood(std::span<const int> moved);

private:
    bool m_built = false;
    std::size_t m_vertexCount = 0;
    unsigned m_topology = 0;
    std::vector<int> m_flat;        // the valid triangles' indices, three a triangle
    std::vector<int> m_firstCorner; // per vertex, where its corners start in m_corners; one more entry
    std::vector<int> m_corners;     // triangle starts in m_flat, grouped by vertex, in triangle order
    std::vector<unsigned> m_stamp;  // per vertex, the last Neighbourhood call that listed it
    unsigned m_call = 0;
    std::vector<int> m_neighbourhood;
};

} // namespace engine
