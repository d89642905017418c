#pragma once
// The glyphs of one font at one pixel size, rasterised on first use and packed into texture pages:
// Alpha8 textures, white pixels whose alpha is the glyph's coverage, drawn by the quad program
// tinted by the vertex colour. A full page starts a new one; pages never move or shrink while the
// font lives.

#include "engine/graphics/Texture2D.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

struct AtlasGlyph {
    const Texture2D* page = nullptr; // none: the glyph has no pixels (a space)
    Rect uv{};                       // where its bitmap lies in the page, texture coordinates
    glm::vec2 offset{0.f};           // pixels from the pen on the baseline to the bitmap's bottom-left, y up
    glm::vec2 size{0.f};             // pixels
};

class FontAtlas {
public:
    FontAtlas(const Font& font, int pixelSize);

    int PixelSize() const { return m_pixelSize; }
    // The glyph, rasterised and packed into a page (which is applied) the first time it is asked for.
    const AtlasGlyph& Glyph(int glyphIndex);
    std::size_t PageCount() const { return m_pages.size(); }
    const Texture2D& Page(std::size_t index) const { return *m_pages[index]; }

private:
    AtlasGlyph Pack(int glyphIndex);
    Texture2D& NewPage();

    const Font& m_font;
    int m_pixelSize;
    glm::ivec2 m_pageSize; // pixels
    std::unordered_map<int, AtlasGlyph> m_glyphs;
    std::vector<std::unique_ptr<Texture2D>> m_pages;
    glm::ivec2 m_cursor{0}; // where the next glyph goes in the last page
    int m_shelfHeight = 0;  // of the row being filled
};

} // namespace engine
