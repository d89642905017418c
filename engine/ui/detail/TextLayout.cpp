/*
 * Breaks text into lines and places each glyph along its line. LayOutText cuts the string into
 * line breaks, spaces and words and feeds them in order to a LineBuilder, which holds the pen
 * position and decides where to wrap. Glyphs get only an x and a line index; the line height and
 * ascent are passed out for placing them vertically.
 */
#include "engine/ui/detail/TextLayout.h"

#include "engine/ui/detail/Font.h"

#include <algorithm>

namespace engine {
namespace {

// Lets a line exactly as wide as the width (a rectangle sized to the preferred width) stay whole.
constexpr float kWidthTolerance = 1e-3f;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

bool IsControl(char32_t c) {
    return c < 0x20 && c != U'\n' && c != U'\t';
}

class LineBuilder {
public:
    LineBuilder(const Font& font, const TextLayoutSettings& settings, TextLayout& out)
        : m_font(font), m_size(settings.fontSize), m_width(settings.wrapWidth + kWidthTolerance), m_out(out) {
        // Word writes to the last width, so a line must exist from the start. A lone '\n'
        // therefore gives two lines, while empty text gives none.
        m_out.lineWidths.push_back(0.f);
    }

    void NewLine() {
        m_out.lineWidths.push_back(0.f);
        m_x = 0.f;
        m_pendingSpace = 0.f;
        m_previous = -1;
    }

    void Space() {
        // Held back until a word follows: a wrap discards it, so spaces there or at the end of a
        // line add no width.
        m_pendingSpace += m_font.Advance(m_font.GlyphIndex(U' '), m_size);
        m_previous = -1;
    }

    void Word(std::u32string_view word) {
        // An empty line is never left for a fresh one, which would be no wider. At width 100, with
        // the pen at 60, a space of 5 and a word of 40, the sum of 105 wraps.
        if (m_x > 0.f && m_x + m_pendingSpace + WordWidth(word) > m_width) NewLine();
        m_x += m_pendingSpace;
        m_pendingSpace = 0.f;
        for (const char32_t c : word) {
            const int glyph = m_font.GlyphIndex(c);
            float kerning = m_previous >= 0 ? m_font.Kerning(m_previous, glyph, m_size) : 0.f;
            const float advance = m_font.Advance(glyph, m_size);
            // Splits a word too wide for a line. At pen position 0 the glyph is placed whatever
            // its width, so a very narrow rectangle still gets one glyph per line.
            if (m_x > 0.f && m_x + kerning + advance > m_width) {
                m_out.brokeWord = true;
                NewLine();
                kerning = 0.f;
            }
            const float x = m_x + kerning;
            m_out.glyphs.push_back({glyph, x, static_cast<int>(m_out.lineWidths.size()) - 1});
            m_x = x + advance;
            m_out.lineWidths.back() = m_x;
            m_previous = glyph;
        }
    }

private:
    // Sums the same advances and kerning that Word applies between a word's glyphs; change both
    // together.
    float WordWidth(std::u32string_view word) const {
        float width = 0.f;
        int previous = -1;
        for (const char32_t c : word) {
            const int glyph = m_font.GlyphIndex(c);
            if (previous >= 0) width += m_font.Kerning(previous, glyph, m_size);
            width += m_font.Advance(glyph, m_size);
            previous = glyph;
        }
        return width;
    }

    const Font& m_font;
    float m_size;
    float m_width;
    TextLayout& m_out;
    float m_x = 0.f;
    float m_pendingSpace = 0.f; // spaces since the last word, placed only before the next one
    int m_previous = -1;        // the glyph before, for kerning; none after a space or a break
};

} // namespace

float TextLayout::Width() const {
    return lineWidths.empty() ? 0.f : *std::max_element(lineWidths.begin(), lineWidths.end());
}

void LayOutText(const Font& font, std::u32string_view text, const TextLayoutSettings& settings,
                TextLayout& out) {
    out.glyphs.clear();
    out.lineWidths.clear();
    out.brokeWord = false;
    out.lineHeight = font.LineHeight(settings.fontSize) * settings.lineSpacing;
    out.ascent = font.Ascent(settings.fontSize);
    if (text.empty()) return;
    LineBuilder lines(font, settings, out);
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text[i];
        if (c == U'\n') {
            lines.NewLine();
            ++i;
        } else if (IsSpace(c)) {
            lines.Space(); // a tab counts as one space
            ++i;
        } else if (IsControl(c)) {
            // Draws nothing but still ends a word, so a line may wrap where a '\r' stood.
            ++i;
        } else {
            std::size_t end = i;
            while (end < text.size() && !IsSpace(text[end]) && text[end] != U'\n' && !IsControl(text[end]))
                ++end;
            lines.Word(text.substr(i, end - i));
            i = end;
        }
    }
}

} // namespace engine
