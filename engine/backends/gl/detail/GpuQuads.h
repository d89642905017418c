#pragma once
// Camera-facing and world-placed quads built on the CPU each camera render (sprites, particle
// billboards): gathered, sent up in one buffer, then drawn in ranges in whatever order the blended
// pass needs. Needs the GL context current.

#include "engine/backends/gl/RenderStats.h"
#include "engine/graphics/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

class GpuQuads {
public:
    GpuQuads() = default;
    ~GpuQuads(); // frees what Release() has not
    GpuQuads(const GpuQuads&) = delete;
    GpuQuads& operator=(const GpuQuads&) = delete;

    void Clear();
    // Corners in drawing order bottom-left, bottom-right, top-right, top-left, with texture
    // coordinates (0,0), (1,0), (1,1), (0,1). Returns the quad's index.
    std::size_t Add(const std::array<glm::vec3, 4>& corners, const Color& color);
    // Any four corners (drawn as triangles 0-1-2 and 0-2-3), each with its texture coordinate and colour.
    std::size_t Add(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                    const std::array<Color, 4>& colors);
    std::size_t Count() const { return m_vertices.size() / 4; }

    void Upload(RenderStats& stats); // sends every quad added since Clear()
    // Draws quads [first, first + count) of the last upload; the caller has bound program and texture.
    void Draw(std::size_t first, std::size_t count, RenderStats& stats) const;

    void Release();

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        Color32 color;
    };
    void Create();
    void EnsureIndices(std::size_t quads);

    std::vector<Vertex> m_vertices;
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    std::size_t m_indexedQuads = 0; // quads the index buffer covers
};

} // namespace engine
