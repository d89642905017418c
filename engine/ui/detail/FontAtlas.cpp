#include "engine/ui/detail/FontAtlas.h"

#include "engine/core/Log.h"
#include "engine/ui/detail/Font.h"

#include <algorithm>
#include <bit>
#include <string>

namespace engine {
namespace {

constexpr int kGap = 2; // empty pixels around each glyph, so filtering never reaches a neighbour

// A page is two shelves of sixteen glyphs of that size: a screen's texts use a few dozen glyphs
// of each size, and more start a new page.
int PageWidth(int pixelSize) {
    const auto wanted = static_cast<unsigned>(std::max(pixelSize, 1) * 16);
    return std::clamp(static_cast<int>(std::bit_ceil(wanted)), 256, 2048);
}

int PageHeight(int pixelSize) {
    const auto wanted = static_cast<unsigned>(std::max(pixelSize, 1) * 2);
    return std::clamp(static_cast<int>(std::bit_ceil(wanted)), 64, 2048);
}

} // namespace

FontAtlas::FontAtlas(const Font& font, int pixelSize)
    : m_font(font), m_pixelSize(std::max(pixelSize, 1)),
      m_pageSize(PageWidth(m_pixelSize), PageHeight(m_pixelSize)) {}

const AtlasGlyph& FontAtlas::Glyph(int glyphIndex) {
    const auto found = m_glyphs.find(glyphIndex);
    if (found != m_glyphs.end()) return found->second;
    return m_glyphs.emplace(glyphIndex, Pack(glyphIndex)).first->second;
}

Texture2D& FontAtlas::NewPage() {
    // Coverage alone: a quarter of the memory of white RGBA pixels, on the CPU and the GPU. Its one
    // level is enough, as glyphs are rasterised for the size they show at (a little larger at most).
    auto page = std::make_unique<Texture2D>(m_pageSize.x, m_pageSize.y, Texture2D::Format::Alpha8);
    page->name = "font atlas " + std::to_string(m_pixelSize) + " px #" + std::to_string(m_pages.size());
    m_pages.push_back(std::move(page));
    m_cursor = {kGap, kGap};
    m_shelfHeight = 0;
    return *m_pages.back();
}

AtlasGlyph FontAtlas::Pack(int glyphIndex) {
    const Font::Bitmap bitmap = m_font.Rasterize(glyphIndex, m_pixelSize);
    AtlasGlyph glyph;
    if (bitmap.width == 0) return glyph;
    if (bitmap.width + 2 * kGap > m_pageSize.x || bitmap.height + 2 * kGap > m_pageSize.y) {
        Log::Warning("FontAtlas: glyph " + std::to_string(glyphIndex) + " of " + m_font.Path() + " at " +
                     std::to_string(m_pixelSize) + " px is larger than a page; it is not drawn");
        return glyph;
    }
    if (m_pages.empty()) NewPage();
    if (m_cursor.x + bitmap.width + kGap > m_pageSize.x) { // next shelf
        m_cursor = {kGap, m_cursor.y + m_shelfHeight + kGap};
        m_shelfHeight = 0;
    }
    if (m_cursor.y + bitmap.height + kGap > m_pageSize.y) NewPage();
    Texture2D& page = *m_pages.back();
    // The bitmap's top row first; the page's rows go up, so its bottom row lands at the cursor.
    for (int row = 0; row < bitmap.height; ++row) {
        const int y = m_cursor.y + bitmap.height - 1 - row;
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t coverage =
                bitmap.coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width) +
                                static_cast<std::size_t>(x)];
            page.SetPixel(m_cursor.x + x, y, Color32(255, 255, 255, coverage));
        }
    }
    page.Apply({m_cursor.x, m_cursor.y, bitmap.width, bitmap.height}); // the renderer uploads just the glyph
    const glm::vec2 side(m_pageSize);
    const glm::vec2 size(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    glyph.page = &page;
    glyph.uv = {glm::vec2(m_cursor) / side, size / side};
    glyph.offset = {static_cast<float>(bitmap.offset.x),
                    static_cast<float>(-bitmap.offset.y - bitmap.height)};
    glyph.size = size;
    m_cursor.x += bitmap.width + kGap;
    m_shelfHeight = std::max(m_shelfHeight, bitmap.height);
    return glyph;
}

} // namespace engine
