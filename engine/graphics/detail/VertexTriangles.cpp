#include "engine/graphics/detail/VertexTriangles.h"

namespace engine {

void VertexTriangles::Build(std::span<const std::vector<int>> triangles, std::size_t vertexCount,
                            unsigned topology) {
    m_flat.clear();
    for (const auto& list : triangles)
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            const int a = list[i], b = list[i + 1], c = list[i + 2];
            const auto inside = [vertexCount](int v) { return v >= 0 && static_cast<std::size_t>(v) < vertexCount; };
            if (!inside(a) || !inside(b) || !inside(c)) continue;
            m_flat.insert(m_flat.end(), {a, b, c});
        }
    // Counting sort of the corners by vertex keeps each vertex's triangles in triangle order.
    m_firstCorner.assign(vertexCount + 1, 0);
    for (const int v : m_flat)
        ++m_firstCorner[static_cast<std::size_t>(v) + 1];
    for (std::size_t v = 0; v < vertexCount; ++v)
        m_firstCorner[v + 1] += m_firstCorner[v];
    m_corners.resize(m_flat.size());
    m_neighbourhood.resize(vertexCount); // filled in place, never more than every vertex
    std::vector<int>& next = m_neighbourhood;
    for (std::size_t v = 0; v < vertexCount; ++v)
        next[v] = m_firstCorner[v];
    for (std::size_t corner = 0; corner < m_flat.size(); ++corner) {
        const auto v = static_cast<std::size_t>(m_flat[corner]);
        m_corners[static_cast<std::size_t>(next[v]++)] = static_cast<int>(corner - corner % 3);
    }
    m_stamp.assign(vertexCount, 0);
    m_call = 0;
    m_vertexCount = vertexCount;
    m_topology = topology;
    m_built = true;
}

std::span<const int> VertexTriangles::TrianglesOf(int vertex) const {
    const auto v = static_cast<std::size_t>(vertex);
    return std::span<const int>(m_corners).subspan(static_cast<std::size_t>(m_firstCorner[v]),
                                                   static_cast<std::size_t>(m_firstCorner[v + 1] - m_firstCorner[v]));
}

std::span<const int> VertexTriangles::Neighbourhood(std::span<const int> moved) {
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
        if (v < 0 || static_cast<std::size_t>(v) >= m_vertexCount) continue;
        list(v);
        for (const int start : TrianglesOf(v))
            for (const int corner : Triangle(start))
                list(corner);
    }
    return std::span<const int>(m_neighbourhood).first(count);
}

} // namespace engine
