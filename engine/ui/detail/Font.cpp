/*
 * Wraps stb_truetype, whose implementation is compiled in here with internal linkage. Load reads
 * and checks the file before a Font exists, so the other methods can rely on an initialised face.
 * Metrics are kept in font units and multiplied by Scale on each call, unrounded, so one face
 * serves every size.
 */
#include "engine/ui/detail/Font.h"

#include "engine/core/Log.h"
#include "engine/ui/detail/FontAtlas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h> // libstb-dev

#include <fstream>

namespace engine {

struct Font::Face {
    // Must not be resized or freed once `info` is initialised.
    std::vector<unsigned char> bytes; // stbtt_fontinfo points into them
    stbtt_fontinfo info{};
    int ascent = 0; // font units
    int descent = 0;
    int lineGap = 0;
};

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    auto face = std::make_unique<Face>();
    // The file is opened at its end, so tellg gives its length. A file that did not open counts as
    // 0 and a failed tellg gives -1; both skip the read and meet the same error as an empty file.
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    if (size > 0) {
        face->bytes.resize(static_cast<std::size_t>(size));
        file.seekg(0);
        // A short read empties the buffer, so part of a font never reaches the parser.
        if (!file.read(reinterpret_cast<char*>(face->bytes.data()), size)) face->bytes.clear();
    }
    if (face->bytes.empty()) {
        Log::Error("Font: cannot read \"" + path + "\"; its text is not drawn");
        return nullptr;
    }
    // Index 0 picks the first font if the file is a collection.
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        Log::Error("Font: \"" + path + "\" is no TrueType font; its text is not drawn");
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    return std::unique_ptr<Font>(new Font(path, std::move(face)));
}

Font::Font(std::string path, std::unique_ptr<Face> face) : m_path(std::move(path)), m_face(std::move(face)) {}

Font::~Font() = default;

float Font::Scale(float size) const {
    return stbtt_ScaleForMappingEmToPixels(&m_face->info, size);
}

int Font::GlyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&m_face->info, static_cast<int>(codepoint));
}

float Font::Ascent(float size) const {
    return static_cast<float>(m_face->ascent) * Scale(size);
}

float Font::Descent(float size) const {
    return static_cast<float>(m_face->descent) * Scale(size);
}

float Font::LineHeight(float size) const {
    // The descent is negative, so subtracting it adds its depth: 1900, -500 and a gap of 0 make
    // 2400 font units.
    return static_cast<float>(m_face->ascent - m_face->descent + m_face->lineGap) * Scale(size);
}

float Font::Advance(int glyph, float size) const {
    int advance = 0;
    int leftBearing = 0;
    stbtt_GetGlyphHMetrics(&m_face->info, glyph, &advance, &leftBearing);
    return static_cast<float>(advance) * Scale(size);
}

float Font::Kerning(int left, int right, float size) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&m_face->info, left, right)) * Scale(size);
}

Font::Bitmap Font::Rasterize(int glyph, int pixelSize) const {
    Bitmap bitmap;
    const float scale = Scale(static_cast<float>(pixelSize));
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&m_face->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    // A space has no outline and gives an empty box. The width stays 0, which FontAtlas::Pack
    // tests for.
    if (x1 <= x0 || y1 <= y0) return bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.offset = {x0, y0};
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    stbtt_MakeGlyphBitmap(&m_face->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width,
                          scale, scale, glyph);
    return bitmap;
}

FontAtlas& Font::Atlas(int pixelSize) {
    // Inserts a null pointer for a size not seen before. The atlas keeps a reference to this font,
    // which owns it, so the font must stay at its address.
    auto& atlas = m_atlases[pixelSize];
    if (!atlas) atlas = std::make_unique<FontAtlas>(*this, pixelSize);
    return *atlas;
}

} // namespace engine
