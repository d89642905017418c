#pragma once
// Breaks a string into lines and places its glyphs along them, with kerning, in the units of the
// font size (canvas units for UI text). Lines break at '\n' and, given a width, at spaces before a
// word that would cross it; a word wider than the width on its own breaks between characters.
// Spaces at a wrapped line's end are dropped and never count in a line's width.

#include <limits>
#include <string_view>
#include <vector>

namespace engine {

class Font;

struct TextLayoutSettings {
    float fontSize = 32;
    float lineSpacing = 1; // multiplies the font's line height
    float wrapWidth = std::numeric_limits<float>::infinity();
};

struct TextLayout {
    struct Glyph {
        int index = 0; // the font's glyph
        float x = 0;   // the pen on the baseline, from the line's start
        int line = 0;
    };
    std::vector<Glyph> glyphs;     // every visible character, spaces excluded
    std::vector<float> lineWidths; // one per line; an empty text has none
    float lineHeight = 0;          // baseline to baseline
    float ascent = 0;              // first line's top to its baseline
    bool brokeWord = false;        // a word had to break to fit the width

    float Width() const; // of the widest line
    float Height() const { return lineHeight * static_cast<float>(lineWidths.size()); }
};

// Replaces `out` (its memory reused) with the layout of `text`.
void LayOutText(const Font& font, std::u32string_view text, const TextLayoutSettings& settings,
                TextLayout& out);

} // namespace engine
