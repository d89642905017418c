/*
 * Lays out a string and turns it into glyph quads. Update does the work and caches its result
 * under a key of the inputs; drawing and the queries about the drawn text go through it, so they
 * agree. The preferred sizes measure separately at the full fontSize. All of them share
 * m_codepoints and m_layout as scratch buffers, so the text must be decoded before Measure, and
 * m_layout holds just the latest measurement.
 */
#include "engine/ui/Text.h"

#include "engine/core/World.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/detail/Font.h"
#include "engine/ui/detail/FontAtlas.h"
#include "engine/ui/detail/FontLibrary.h"
#include "engine/ui/detail/UiQuadWriter.h"
#include "engine/ui/detail/Utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The pixel size to rasterise glyphs at for text of `wanted` pixels: exact up to 16, above that the
// next step of a ladder a quarter octave apart (16, 19, 23, 27, 32, 38, ...), drawn a little smaller.
// A label whose scale is animated (a bounce, a popup opening) then reuses a few atlases instead of
// rasterising and uploading a new one at every size it passes through.
int AtlasPixelSize(float wanted) {
    constexpr float kExact = 16.f;
    if (wanted <= kExact) return std::max(1, static_cast<int>(std::lround(wanted)));
    // Wanted 20 gives 4 * log2(1.25) = 1.29, rounded up to step 2, which is 23 pixels. The small
    // subtraction keeps a size that lies on a step, such as 32, from rounding up to the next one
    // through float error.
    const float steps = std::ceil(4.f * std::log2(wanted / kExact) - 1e-3f);
    return static_cast<int>(std::lround(kExact * std::exp2(steps / 4.f)));
}

constexpr float kHeightTolerance = 1e-3f;

} // namespace

Font* Text::CurrentFont() const {
    return FontLibrary::Of(GetWorld()).Face(bold);
}

float Text::WrapWidth(glm::vec2 rectSize) const {
    // An infinite width means no line is ever too long to fit; the other modes wrap at the
    // rectangle.
    return overflow == TextOverflow::Overflow ? std::numeric_limits<float>::infinity() : rectSize.x;
}

void Text::Measure(const Font& font, float size, float wrapWidth) const {
    LayOutText(font, m_codepoints, {size, lineSpacing, wrapWidth}, m_layout);
}

float Text::PreferredWidth() const {
    const Font* font = CurrentFont();
    if (!font) return 0.f;
    DecodeUtf8(text, m_codepoints);
    // Measured unwrapped, so the result does not depend on the rectangle's present width.
    Measure(*font, fontSize, std::numeric_limits<float>::infinity());
    return m_layout.Width();
}

float Text::PreferredHeight() const {
    const Font* font = CurrentFont();
    if (!font) return 0.f;
    DecodeUtf8(text, m_codepoints);
    // Height depends on where lines wrap, so this one needs the rectangle's current width.
    Measure(*font, fontSize, WrapWidth(UiSpaceOf(GetObject(), ScreenSizeOf(GetWorld())).size));
    return m_layout.Height();
}

float Text::AppliedFontSize() const {
    Font* font = CurrentFont();
    if (!font) return fontSize;
    const UiSpace space = UiSpaceOf(GetObject(), ScreenSizeOf(GetWorld()));
    // Fills the same cache as drawing does: a later AddQuads with equal size and scale reuses the
    // quads.
    Update(*font, space.size, space.scaleFactor);
    return m_appliedSize;
}

int Text::LineCount() const {
    AppliedFontSize(); // brings the drawn layout up to date
    return m_lineCount;
}

glm::vec2 Text::LaidOutSize() const {
    AppliedFontSize();
    return m_laidOutSize;
}

void Text::AddQuads(UiQuadWriter& writer) const {
    Font* font = CurrentFont();
    if (!font) return;
    Update(*font, writer.RectSize(), writer.ScaleFactor());
    for (const GlyphQuad& quad : m_quads)
        writer.AddRect(quad.page, quad.area, quad.uv, color);
}

float Text::ShrunkSize(const Font& font, glm::vec2 rectSize) const {
    const auto fits = [&](float size) {
        Measure(font, size, rectSize.x);
        // A size that splits a word counts as too large even if the height fits. The tolerance
        // absorbs rounding in the height.
        return !m_layout.brokeWord && m_layout.Height() <= rectSize.y + kHeightTolerance;
    };
    if (minFontSize >= fontSize || fits(fontSize)) return fontSize;
    // The largest whole size below fontSize that fits; the layout only grows with the size.
    int low = std::max(1, static_cast<int>(std::ceil(minFontSize)));
    int high = static_cast<int>(std::ceil(fontSize)) - 1;
    float best = minFontSize;
    // Binary search. From 10 to 39 with 30 the largest that fits, it tries 24, 32, 28, 30 and 31.
    // If none fits, minFontSize is returned and the text may still stick out.
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (fits(static_cast<float>(middle))) {
            best = static_cast<float>(middle);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

void Text::Update(Font& font, glm::vec2 rectSize, float scaleFactor) const {
    Made& made = m_made;
    // Any new field that affects layout must join both this comparison and the key below, or
    // changing it would leave old quads on screen.
    if (made.valid && made.text == text && made.fontSize == fontSize && made.minFontSize == minFontSize &&
        made.lineSpacing == lineSpacing && made.scaleFactor == scaleFactor && made.bold == bold &&
        made.alignment == alignment && made.overflow == overflow && made.rectSize == rectSize)
        return;
    // Stored before the early return below, so text with nothing to show is cached too. The values
    // follow the order of Made's fields.
    made = {text, fontSize, minFontSize, lineSpacing, scaleFactor, bold, alignment, overflow, rectSize, true};

    m_quads.clear();
    m_lineCount = 0;
    m_laidOutSize = glm::vec2(0.f);
    DecodeUtf8(text, m_codepoints);
    m_appliedSize = overflow == TextOverflow::Shrink ? ShrunkSize(font, rectSize) : fontSize;
    if (!(m_appliedSize > 0.f) || !(scaleFactor > 0.f)) return; // nothing to see
    Measure(font, m_appliedSize, WrapWidth(rectSize));
    m_lineCount = static_cast<int>(m_layout.lineWidths.size());
    m_laidOutSize = {m_layout.Width(), m_layout.Height()};

    const int pixelSize = AtlasPixelSize(m_appliedSize * scaleFactor);
    FontAtlas& atlas = font.Atlas(pixelSize);
    // Scales atlas pixels back to canvas units: size 20 at scale 1 uses the 23 pixel atlas, so
    // each pixel covers 20 / 23 of a unit.
    const float unitsPerPixel = m_appliedSize / static_cast<float>(pixelSize);
    // Relies on the alignments being numbered row by row, three to a row: value 5 gives column 2
    // and row 1, right and middle.
    const int column = static_cast<int>(alignment) % 3; // left, centre, right
    const int row = static_cast<int>(alignment) / 3;    // upper, middle, lower
    const float height = m_layout.Height();
    // The top of the text block, with y up. Text 40 high in a rectangle of 100 starts at 100, 70
    // or 40.
    const float top = row == 0 ? rectSize.y : row == 1 ? (rectSize.y + height) * 0.5f : height;

    for (const TextLayout::Glyph& glyph : m_layout.glyphs) {
        const AtlasGlyph& packed = atlas.Glyph(glyph.index);
        if (!packed.page) continue;
        const float lineWidth = m_layout.lineWidths[static_cast<std::size_t>(glyph.line)];
        // Each line is aligned by its own width. A line wider than the rectangle gets a negative
        // start when centred and sticks out equally on both sides.
        const float lineStart = column == 0   ? 0.f
                                : column == 1 ? (rectSize.x - lineWidth) * 0.5f
                                              : rectSize.x - lineWidth;
        // Lines go downward, so the ascent and the line's index times the line height are
        // subtracted from the top.
        const float baseline = top - m_layout.ascent - static_cast<float>(glyph.line) * m_layout.lineHeight;
        const glm::vec2 corner = glm::vec2(lineStart + glyph.x, baseline) + packed.offset * unitsPerPixel;
        m_quads.push_back({packed.page, {corner, packed.size * unitsPerPixel}, packed.uv});
    }
}

} // namespace engine
