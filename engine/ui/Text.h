#pragma once
// A Graphic that draws a UTF-8 string in its rectangle with DejaVu Sans (FontLibrary), in its
// colour. Sizes are canvas units (the em size); glyphs come from the font's atlas at the size in
// screen pixels, so text stays sharp at any scale factor. The layout is kept until the text, a
// setting, the rectangle or the scale factor changes.

#include "engine/ui/Graphic.h"
#include "engine/ui/detail/TextLayout.h"

#include <string>
#include <vector>

namespace engine {

class Font;
class Texture2D;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextOverflow {
    Overflow, // lines break only at '\n' and may run outside the rectangle
    Wrap,     // lines wrap at the rectangle's width; more lines may run out of its height
    Shrink,   // wraps, and takes the largest whole size from fontSize down to minFontSize that fits
};

class Text : public Cloneable<Text, Graphic> {
public:
    std::string text; // UTF-8
    float fontSize = 32;
    float minFontSize = 10; // Shrink's smallest size
    bool bold = false;
    float lineSpacing = 1; // multiplies the font's line height
    TextAnchor alignment = TextAnchor::MiddleCenter;
    TextOverflow overflow = TextOverflow::Wrap;

    // Canvas units at fontSize: the widest line with no wrapping, and the height of the lines as
    // wrapped in the current rectangle (unwrapped for Overflow). 0 without a font.
    float PreferredWidth() const;
    float PreferredHeight() const;
    float AppliedFontSize() const; // the size drawn in the current rectangle (Shrink's choice)
    // The layout drawn in the current rectangle, at AppliedFontSize(): its number of lines, and in
    // canvas units its widest line and its lines' height. 0 without a font.
    int LineCount() const;
    glm::vec2 LaidOutSize() const;

    void AddQuads(UiQuadWriter& writer) const override;

private:
    struct GlyphQuad {
        const Texture2D* page = nullptr;
        Rect area; // canvas units in the rectangle
        Rect uv;
    };
    // What the kept layout was made from.
    struct Made {
        std::string text;
        float fontSize = 0, minFontSize = 0, lineSpacing = 0, scaleFactor = 0;
        bool bold = false;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        TextOverflow overflow = TextOverflow::Wrap;
        glm::vec2 rectSize{0.f};
        bool valid = false;
    };

    Font* CurrentFont() const;
    void Measure(const Font& font, float size, float wrapWidth) const; // into m_layout
    float ShrunkSize(const Font& font, glm::vec2 rectSize) const;
    void Update(Font& font, glm::vec2 rectSize, float scaleFactor) const;
    float WrapWidth(glm::vec2 rectSize) const;

    // Caches: the layout is remade only when what it was made from changes.
    mutable std::u32string m_codepoints;
    mutable TextLayout m_layout;
    mutable Made m_made;
    mutable float m_appliedSize = 0;
    // The drawn layout's lines and size, kept apart: m_layout may since hold another measurement.
    mutable int m_lineCount = 0;
    mutable glm::vec2 m_laidOutSize{0.f};
    mutable std::vector<GlyphQuad> m_quads;
};

} // namespace engine
