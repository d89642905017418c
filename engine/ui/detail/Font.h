#pragma once
// A TrueType face (read with stb_truetype): metrics for laying text out at any size, glyph
// bitmaps, and its atlases, one per pixel size, built on demand. Sizes are em sizes: a 32 px font
// is 32 pixels from em box top to bottom; the same calls measure in canvas units.

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontAtlas;

class Font {
public:
    struct Bitmap {
        int width = 0;
        int height = 0;
        glm::ivec2 offset{0};               // pixels from the pen on the baseline to the top-left, y down
        std::vector<std::uint8_t> coverage; // width * height, top row first
    };

    // Reads a font file; none (logged) when it cannot be read or is no TrueType font.
    static std::unique_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return m_path; }

    int GlyphIndex(char32_t codepoint) const; // 0 (the missing-glyph box) when the face has none
    float Ascent(float size) const;           // above the baseline, positive
    float Descent(float size) const;          // below the baseline, negative
    float LineHeight(float size) const;       // baseline to baseline
    float Advance(int glyph, float size) const;
    float Kerning(int left, int right, float size) const; // added between two neighbours' advances

    Bitmap Rasterize(int glyph, int pixelSize) const; // an empty bitmap for a glyph without outline
    FontAtlas& Atlas(int pixelSize);                  // made at first use; lives as long as the font

private:
    struct Face;
    Font(std::string path, std::unique_ptr<Face> face);
    float Scale(float size) const;

    std::string m_path;
    std::unique_ptr<Face> m_face;
    std::map<int, std::unique_ptr<FontAtlas>> m_atlases;
};

} // namespace engine
