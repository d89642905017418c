#pragma once
// A CPU-side RGBA texture, read and written per pixel. Pixel (x, y) is at index y * Width() + x.

#include "engine/graphics/Color.h"

#include <cstddef>
#include <vector>

namespace engine {

class Texture2D {
public:
    // Opaque black pixels; a negative size counts as 0.
    Texture2D(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Coordinates outside the texture are clamped to its edge; an empty texture gives Color32().
    Color32 GetPixel(int x, int y) const;
    // Ignored outside the texture.
    void SetPixel(int x, int y, Color32 color);

    std::vector<Color32>& Pixels() { return m_pixels; }
    const std::vector<Color32>& Pixels() const { return m_pixels; }

private:
    std::size_t Index(int x, int y) const; // of a pixel inside the texture

    int m_width;
    int m_height;
    std::vector<Color32> m_pixels;
};

} // namespace engine
