#pragma once
// A CPU-side RGBA texture, read and written per pixel. Pixel (x, y) is at index y * Width() + x.
// An Alpha8 texture holds white pixels of which it stores the alpha alone, a quarter of the memory
// (font pages: coverage); it has one level on the GPU, is never drawn into, and only the quad
// program (the UI's and the scene's sprites and text) draws it as white.
// Pixel writes stay on the CPU until Apply(): the renderer uploads a texture again only when its
// Version() moved on, and then only the texels changed since the version it holds where the
// applies said which (a painted texture changes in a few small rectangles a frame). A texture that
// is not readable gives its CPU pixels up once the renderer has them on the GPU; from then on every
// read or write of its pixels is refused and logged.

#include "engine/graphics/Color.h"
#include "engine/graphics/TexelRect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D {
public:
    enum class Format { Rgba32, Alpha8 };

    // Opaque black pixels (Alpha8: transparent); a negative size counts as 0.
    Texture2D(int width, int height, Format format = Format::Rgba32);
    virtual ~Texture2D() = default;
    Texture2D(const Texture2D&) = default; // copies the pixels
    Texture2D& operator=(const Texture2D&) = default;
    Texture2D(Texture2D&&) = default;
    Texture2D& operator=(Texture2D&&) = default;

    std::string name;
    // The CPU pixels are kept after upload, for reading them back (the painter, completion checks,
    // screenshots) or changing them; false for a picture that is only ever drawn as it was made.
    bool readable = true;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Format PixelFormat() const { return m_format; }
    // A new size with the pixels of a new texture (CPU pixels again); holders of this texture keep seeing it.
    void Resize(int width, int height);

    // Coordinates outside the texture are clamped to its edge; an empty texture gives Color32().
    Color32 GetPixel(int x, int y) const;
    // Ignored outside the texture.
    void SetPixel(int x, int y, Color32 color);
    // Replaces every pixel; refused (and logged) unless there are exactly Width() * Height() of them.
    void SetPixels(const std::vector<Color32>& pixels);
    // Copies the pixels of a texture of the same size and format; refused (and logged) otherwise.
    void CopyPixelsFrom(const Texture2D& source);

    // Empty (and logged) once released, or for an Alpha8 texture.
    std::vector<Color32>& Pixels();
    const std::vector<Color32>& Pixels() const;
    // An Alpha8 texture's alphas, pixel after pixel; empty (and logged) once released or for Rgba32.
    const std::vector<std::uint8_t>& Alphas() const;

    // Frees the CPU pixels of a texture that is not readable (the renderer, once they are uploaded);
    // a readable texture keeps them.
    void ReleasePixels();
    bool PixelsReleased() const { return m_released; }

    // Marks the pixels as final for this frame: the renderer uploads them.
    void Apply() { Apply({0, 0, m_width, m_height}); }
    // The same, where no pixel outside `changed` was written since the last apply.
    void Apply(const TexelRect& changed);
    unsigned Version() const { return m_version; } // counts Apply() calls
    // The texels written between `version` and now (the whole texture when too long ago to tell).
    TexelRect ChangedSince(unsigned version) const;
    // Expires with this texture: lets a holder known only its address tell it from a later texture
    // at the same address. A copy has a life of its own; an assignment keeps the target's.
    std::weak_ptr<const void> LifeToken() const { return m_life.token; }

private:
    std::size_t Index(int x, int y) const;                    // of a pixel inside the texture
    bool Refused(const char* operation) const;                // logs and says so when the pixels are released
    bool Refused(const char* operation, Format wanted) const; // the same, or for the other format

    int m_width;
    int m_height;
    Format m_format;
    std::vector<Color32> m_pixels;     // Rgba32
    std::vector<std::uint8_t> m_alpha; // Alpha8
    unsigned m_version = 0;
    std::array<TexelRect, 4> m_changes; // of the latest applies, by version modulo their count
    bool m_released = false;

    struct Life {
        std::shared_ptr<char> token = std::make_shared<char>();
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) { return *this; }
    };
    Life m_life;
};

} // namespace engine
