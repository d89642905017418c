/*
 * Maps each vertex to the triangles that use it. Build flattens the lists and sorts their corners
 * by vertex; TrianglesOf then reads one vertex's slice, and Neighbourhood uses those slices to
 * list the moved vertices and those sharing a triangle with them. Build must come before either.
 */
#include "engine/graphics/detail/VertexTriangles.h"

namespace engine {

VertexTriangles& VertexTriangles::operator=(const VertexTriangles& other) {
    // The copy constructor alone decides what a copy takes; the temporary is then moved in.
    if (this != &other) *this = VertexTriangles(other);
    return *this;
}

void VertexTriangles::Build(std::span<const std::vector<int>> triangles, std::size_t vertexCount,
                            unsigned topology) {
    // A new map each time, so that copies sharing the old one keep it unchanged.
    auto map = std::make_shared<Map>();
    std::vector<int>& flat = map->flat;
    for (const auto& list : triangles)
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            const int a = list[i], b = list[i + 1], c = list[i + 2];
            const auto inside = [vertexCount](int v) { return v >= 0 && static_cast<std::size_t>(v) < vertexCount; };
            // Dropped triangles leave no gap, so the stored starts are positions in `flat`, not in
            // the caller's lists.
            if (!inside(a) || !inside(b) || !inside(c)) continue;
            flat.insert(flat.end(), {a, b, c});
        }
    // Counting sort of the corners by vertex keeps each vertex's triangles in triangle order.
    std::vector<int>& firstCorner = map->firstCorner;
    // Counts go in one slot late, so that the running sum turns them into starts. Triangles
    // (0,1,2) and (2,1,3) over 4 vertices give 0,1,3,5,6: vertex 1 owns corners 1 and 2.
    firstCorner.assign(vertexCount + 1, 0);
    for (const int v : flat)
        ++firstCorner[static_cast<std::size_t>(v) + 1];
    for (std::size_t v = 0; v < vertexCount; ++v)
        firstCorner[v + 1] += firstCorner[v];
    map->corners.resize(flat.size());
    std::vector<int> next(firstCorner.begin(), firstCorner.end() - 1);
    for (std::size_t corner = 0; corner < flat.size(); ++corner) {
        const auto v = static_cast<std::size_t>(flat[corner]);
        // Stores the start of the corner's triangle, so corner 4 gives 3.
        map->corners[static_cast<std::size_t>(next[v]++)] = static_cast<int>(corner - corner % 3);
    }
    map->vertexCount = vertexCount;
    map->topology = topology;
    m_map = std::move(map);
    m_stamp.clear();
    m_neighbourhood.clear();
}

// The vertex must be inside the map's range; it is not checked here.
std::span<const int> VertexTriangles::TrianglesOf(int vertex) const {
    const auto v = static_cast<std::size_t>(vertex);
    const std::vector<int>& first = m_map->firstCorner;
    return std::span<const int>(m_map->corners)
        .subspan(static_cast<std::size_t>(first[v]), static_cast<std::size_t>(first[v + 1] - first[v]));
}

// The result is a view of m_neighbourhood, overwritten by the next call. Stamping vertices with
// the call's number avoids clearing the marks each time.
std::span<const int> VertexTriangles::Neighbourhood(std::span<const int> moved) {
    const std::size_t vertexCount = m_map->vertexCount;
    if (m_stamp.size() != vertexCount) {
        m_stamp.assign(vertexCount, 0);
        m_neighbourhood.resize(vertexCount); // filled in place, never more than every vertex
        m_call = 0;
    }
    if (++m_call == 0) { // wrapped: no stamp may look current
        m_stamp.assign(m_stamp.size(), 0);
        m_call = 1;
    }
    std::size_t count = 0;
    const auto list = [&](int v) {
        unsigned& stamp = m_stamp[static_cast<std::size_t>(v)];
        if (stamp == m_call) return;
        stamp = m_call;
        m_neighbourhood[count++] = v;
    };
    for (const int v : moved) {
        if (v < 0 || static_cast<std::size_t>(v) >= vertexCount) continue;
        // Listed even without triangles, so that its normal is still recomputed.
        list(v);
        for (const int start : TrianglesOf(v))
            for (const int corner : Triangle(start))
                list(corner);
    }
    return std::span<const int>(m_neighbourhood).first(count);
}

} // namespace engine
