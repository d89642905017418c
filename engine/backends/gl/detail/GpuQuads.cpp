/*
 * Gathers quads as four vertices each on the CPU and draws ranges of them through one vertex
 * array. The order is Clear(), Add() for each quad, Upload(), then Draw() with the indices that
 * Add() returned. The GL objects are made at the first upload that has quads. The index pattern is
 * the same for every quad, so its buffer is filled again only when more quads come than it covers.
 */
#include "engine/backends/gl/detail/GpuQuads.h"

#include "engine/backends/gl/detail/GlApi.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

GpuQuads::~GpuQuads() {
    Release();
}

void GpuQuads::Clear() {
    m_vertices.clear();
}

std::size_t GpuQuads::Add(const std::array<glm::vec3, 4>& corners, const Color& color) {
    return Add(corners, {glm::vec2(0.f, 0.f), glm::vec2(1.f, 0.f), glm::vec2(1.f, 1.f), glm::vec2(0.f, 1.f)},
               {color, color, color, color});
}

std::size_t GpuQuads::Add(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                          const std::array<Color, 4>& colors) {
    for (std::size_t i = 0; i < 4; ++i)
        m_vertices.push_back({corners[i], uvs[i], Color32(colors[i])});
    return Count() - 1;
}

void GpuQuads::Create() {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    // Location 1, where GpuMeshes puts normals, is left without an array: quads have none.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // Bound while the vertex array is, so the array records it; EnsureIndices() relies on that and
    // binds the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBindVertexArray(0);
}

// Two triangles per quad, clockwise as seen from the front like every front face.
void GpuQuads::EnsureIndices(std::size_t quads) {
    if (quads <= m_indexedQuads) return;
    // Growth at least doubles, so a slowly rising count does not refill the buffer each time: with
    // 100 quads covered, 101 asks for 200.
    const std::size_t capacity = std::max<std::size_t>(quads, m_indexedQuads * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * 6);
    for (std::size_t q = 0; q < capacity; ++q) {
        const auto base = static_cast<std::uint32_t>(q * 4);
        // Quad 1 has base 4 and gives 4,7,6 and 4,6,5.
        indices.insert(indices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
    }
    glBindVertexArray(m_vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    m_indexedQuads = capacity;
}

void GpuQuads::Upload(RenderStats& stats) {
    if (m_vertices.empty()) return;
    if (!m_vertexArray) Create();
    EnsureIndices(Count());
    const auto bytes = static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex));
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, bytes, m_vertices.data(), GL_STREAM_DRAW); // orphans last frame's
    stats.meshUploadBytes += static_cast<std::size_t>(bytes);
}

void GpuQuads::Draw(std::size_t first, std::size_t count, RenderStats& stats) const {
    if (count == 0 || !m_vertexArray) return;
    glBindVertexArray(m_vertexArray);
    // The last argument is a byte offset into the index buffer: quad 10 starts at index 60, byte
    // 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += count * 2;
}

void GpuQuads::Release() {
    if (m_vertexArray) glDeleteVertexArrays(1, &m_vertexArray);
    if (m_vertexBuffer) glDeleteBuffers(1, &m_vertexBuffer);
    if (m_indexBuffer) glDeleteBuffers(1, &m_indexBuffer);
    // Zeroed names make a second Release() harmless and have Upload() create the objects anew; the
    // zeroed count then has the new index buffer filled.
    m_vertexArray = m_vertexBuffer = m_indexBuffer = 0;
    m_indexedQuads = 0;
}

} // namespace engine
