#pragma once
// Each vertex's triangles, in the mesh's triangle order, so that a normal can be summed again from
// its own triangles alone. Made for one topology and never changed after: copies share it (a live
// copy of a mesh has its source's topology), each with its own room for Neighbourhood, so a mesh
// whose vertices move never allocates here again.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class VertexTriangles {
public:
    VertexTriangles() = default;
    VertexTriangles(const VertexTriangles& other) : m_map(other.m_map) {} // shares the map, not the room
    VertexTriangles& operator=(const VertexTriangles& other);
    VertexTriangles(VertexTriangles&&) noexcept = default;
    VertexTriangles& operator=(VertexTriangles&&) noexcept = default;

    // `triangles`: every sub-mesh's index list in order; triangles with an index outside the
    // vertices are left out, as normals leave them out.
    void Build(std::span<const std::vector<int>> triangles, std::size_t vertexCount, unsigned topology);
    bool IsFor(std::size_t vertexCount, unsigned topology) const {
        return m_map && m_map->vertexCount == vertexCount && m_map->topology == topology;
    }
    // Where each triangle of `vertex` starts, once per corner the vertex takes, for Triangle.
    std::span<const int> TrianglesOf(int vertex) const;
    std::span<const int, 3> Triangle(int start) const {
        return std::span<const int, 3>(m_map->flat.data() + start, 3);
    }

    // The moved vertices and every vertex sharing a triangle with one, each once. The first call
    // after Build or a copy makes the room for it.
    std::span<const int> Neighbourhood(std::span<const int> moved);

private:
    struct Map {
        std::size_t vertexCount = 0;
        unsigned topology = 0;
        std::vector<int> flat;        // the valid triangles' indices, three a triangle
        std::vector<int> firstCorner; // per vertex, where its corners start in corners; one more entry
        std::vector<int> corners;     // triangle starts in flat, grouped by vertex, in triangle order
    };

    std::shared_ptr<const Map> m_map;
    std::vector<unsigned> m_stamp; // per vertex, the last Neighbourhood call that listed it
    unsigned m_call = 0;
    std::vector<int> m_neighbourhood;
};

} // namespace engine
