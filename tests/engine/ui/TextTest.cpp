// Text is laid out with DejaVu Sans from the font's own metrics (kerning included), wraps at its
// rectangle's width, decodes UTF-8, shrinks to fit when asked, and draws glyph quads from an atlas
// built for its size in screen pixels.
#include "engine/ui/Text.h"
#include "engine/ui/detail/Font.h"
#include "engine/ui/detail/FontAtlas.h"
#include "engine/ui/detail/FontLibrary.h"
#include "engine/ui/detail/Utf8.h"
#include "support/engine/UiWorld.h"

#include <gtest/gtest.h>

#include <string>

using engine::Text;
using engine::TextAnchor;
using engine::TextOverflow;

namespace {

// Starts inside out, so the first vertex sets both corners. With nothing drawn, low stays above
// high.
struct Bounds {
    glm::vec2 low{1e9f};
    glm::vec2 high{-1e9f};
};

class TextTest : public testing::Test {
protected:
    // A label at the canvas's bottom-left corner; canvas units are pixels at 1080 x 1920.
    Text& MakeText(std::string content, glm::vec2 size, float fontSize = 32) {
        // Each call adds another label to the same canvas, and the earlier ones go on being drawn
        // until they are deactivated.
        auto& text = ui.Place(canvas, "label", {0, 0}, size).AddComponent<Text>();
        text.text = std::move(content);
        text.fontSize = fontSize;
        return text;
    }
    // Covers the vertices of everything drawn, not of one label, so it describes a text only while
    // that is the sole one active.
    Bounds Drawn() {
        Bounds b;
        for (const auto& v : ui.Draw().vertices) {
            b.low = glm::min(b.low, v.position);
            b.high = glm::max(b.high, v.position);
        }
        return b;
    }
    std::size_t QuadCount() { return ui.Draw().vertices.size() / 4; }
    // Dereferences the face without a check, so these tests need DejaVu Sans to be installed;
    // Face() returns null when it is not found.
    engine::Font& Regular() { return *engine::FontLibrary::Of(*ui.w.world).Face(false); }

    testing_support::UiWorld ui;
    // Members are initialised in the order they are declared, so ui has to stay above the canvas
    // it makes.
    engine::Object& canvas = ui.MakeCanvas("canvas");
};

TEST_F(TextTest, AKnownStringHasAStableWidth) {
    auto& text = MakeText("Hello, World!", {1000, 100});
    EXPECT_NEAR(text.PreferredWidth(), 205.984f, 0.01f) << "DejaVu Sans at 32 px";
    EXPECT_NEAR(text.PreferredHeight(), Regular().LineHeight(32), 1e-4f) << "one line";
    const float regular = text.PreferredWidth();
    text.bold = true;
    EXPECT_GT(text.PreferredWidth(), regular) << "the bold face is wider";
}

TEST_F(TextTest, KerningPullsPairsTogether) {
    engine::Font& font = Regular();
    EXPECT_LT(font.Kerning(font.GlyphIndex(U'A'), font.GlyphIndex(U'V'), 32), 0.f);
    auto& text = MakeText("AV", {1000, 100});
    // Measured before the text is replaced, since the width always belongs to the current string.
    const float together = text.PreferredWidth();
    text.text = "A";
    const float a = text.PreferredWidth();
    text.text = "V";
    EXPECT_LT(together, a + text.PreferredWidth());
}

TEST_F(TextTest, LinesWrapAtTheRectangleWidth) {
    auto& text = MakeText("The quick brown fox jumps", {200, 300});
    // The text must start at the top edge, y = 300, for the check on the third line below to mean
    // anything.
    text.alignment = TextAnchor::UpperLeft;
    const float line = Regular().LineHeight(32);
    EXPECT_NEAR(text.PreferredHeight(), 3 * line, 1e-3f) << "\"The quick\" / \"brown fox\" / \"jumps\"";
    const Bounds wrapped = Drawn();
    EXPECT_LE(wrapped.high.x, 200.f);
    EXPECT_LT(wrapped.low.y, 300.f - 2 * line) << "the third line is drawn";

    text.overflow = TextOverflow::Overflow;
    EXPECT_NEAR(text.PreferredHeight(), line, 1e-3f);
    EXPECT_GT(Drawn().high.x, 200.f) << "one long line runs out of the rectangle";

    // The overflow mode is still the one that does not wrap, so only the newline can account for
    // the second line.
    text.text = "first\nsecond";
    EXPECT_NEAR(text.PreferredHeight(), 2 * line, 1e-3f) << "a newline always breaks";
}

TEST_F(TextTest, AWordWiderThanTheRectangleBreaksBetweenLetters) {
    auto& text = MakeText("Unbreakable", {60, 300});
    // There is no space to wrap at. More than two line heights means at least three pieces, so the
    // break repeats as often as it is needed.
    EXPECT_GT(text.PreferredHeight(), Regular().LineHeight(32) * 2);
    EXPECT_LE(Drawn().high.x, 60.f);
}

TEST_F(TextTest, Utf8LettersDrawTheirOwnGlyphs) {
    engine::Font& font = Regular();
    EXPECT_NE(font.GlyphIndex(U'é'), 0);
    EXPECT_NE(font.GlyphIndex(U'ü'), 0);
    auto& text = MakeText("éü", {400, 100});
    const auto& accented = ui.Draw();
    ASSERT_EQ(accented.vertices.size(), 8u) << "two glyphs";
    // Copied by value before the text changes, because the list is drawn again further down.
    const glm::vec2 accentedUv = accented.vertices[0].uv;
    const float accentedTop = Drawn().high.y;
    text.text = "eu";
    // This call also does the drawing: the list read on the next line holds the new text only
    // because of it.
    ASSERT_EQ(QuadCount(), 2u);
    EXPECT_NE(ui.list.vertices[0].uv, accentedUv) << "é is not e";
    EXPECT_GT(accentedTop, Drawn().high.y) << "the accents rise above the plain letters";
}

TEST_F(TextTest, ShrinkToFitTakesTheLargestSizeThatFits) {
    auto& text = MakeText("A rather long label for a small box", {300, 80}, 64);
    text.alignment = TextAnchor::UpperLeft;
    text.overflow = TextOverflow::Wrap;
    // The rectangle's lower edge is the screen's, so anything that runs out below has a negative
    // y.
    EXPECT_LT(Drawn().low.y, 0.f) << "wrapped at full size it runs out of the bottom";

    text.overflow = TextOverflow::Shrink;
    const float size = text.AppliedFontSize();
    EXPECT_LT(size, 64.f);
    EXPECT_GE(size, text.minFontSize);
    EXPECT_EQ(size, std::floor(size)) << "a whole size";
    const Bounds shrunk = Drawn();
    EXPECT_GE(shrunk.low.y, 0.f);
    EXPECT_LE(shrunk.high.x, 300.f);

    text.text = "Fits";
    // The search starts from fontSize again each time, so an earlier shrink does not stick to a
    // shorter text.
    EXPECT_EQ(text.AppliedFontSize(), 64.f) << "a text that fits keeps its size";
    // One word of 200 wide letters cannot fit in 300 x 80 even broken up at 20, so the minimum
    // wins over fitting.
    text.text = std::string(200, 'W');
    text.minFontSize = 20;
    EXPECT_EQ(text.AppliedFontSize(), 20.f) << "no size fits: the smallest";
}

// What is drawn, as the layout reports it: the lines of the size drawn, never those of a
// measurement taken since.
TEST_F(TextTest, TheDrawnLayoutReportsItsLinesAndSize) {
    const float line = Regular().LineHeight(32);
    struct Case {
        const char* text;
        TextOverflow overflow;
        glm::vec2 rect;
        int lines;
    };
    // In the shrinking case three lines at 32 need three line heights and only 2.5 are there, so
    // the size has to drop, yet the text still takes three lines. An empty text has no lines, and
    // so no height either.
    const Case cases[] = {
        {"The quick brown fox jumps", TextOverflow::Wrap, {200, 300}, 3},
        {"The quick brown fox jumps", TextOverflow::Overflow, {200, 300}, 1},
        {"first\nsecond", TextOverflow::Wrap, {1000, 300}, 2},
        {"The quick brown fox jumps", TextOverflow::Shrink, {200, 2.5f * line}, 3},
        {"", TextOverflow::Wrap, {200, 300}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto& text = MakeText(c.text, c.rect);
        text.overflow = c.overflow;
        // The result is dropped on purpose. This measures the fox text as one line, so if it
        // overwrote the drawn layout, LineCount() would return 1 instead of 3.
        text.PreferredWidth(); // a measurement of its own, unwrapped at fontSize
        EXPECT_EQ(text.LineCount(), c.lines);
        const float size = text.AppliedFontSize();
        // The line height is taken at the applied size and not at 32, which matters once the text
        // has shrunk.
        EXPECT_NEAR(text.LaidOutSize().y, static_cast<float>(c.lines) * Regular().LineHeight(size), 1e-3f);
        if (c.overflow == TextOverflow::Overflow) {
            EXPECT_GT(text.LaidOutSize().x, c.rect.x) << "the one line runs out of the rectangle";
        } else {
            EXPECT_LE(text.LaidOutSize().x, c.rect.x);
        }
        if (c.overflow == TextOverflow::Shrink) {
            EXPECT_LT(size, 32.f) << "shrunk, and still wrapped";
        }
        // Leaves only the next case's label active in the shared canvas.
        text.GetObject().SetActive(false);
    }
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsRectangle) {
    struct Case {
        TextAnchor anchor;
        int column; // 0 left, 1 centre, 2 right
        int row;    // 0 upper, 1 middle, 2 lower
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},  {TextAnchor::MiddleCenter, 1, 1},
                          {TextAnchor::LowerRight, 2, 2}, {TextAnchor::UpperRight, 2, 0},
                          {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::MiddleLeft, 0, 1}};
    auto& text = MakeText("Hi", {400, 200});
    for (const Case& c : cases) {
        text.alignment = c.anchor;
        const Bounds b = Drawn();
        const float centreX = (b.low.x + b.high.x) / 2;
        const float centreY = (b.low.y + b.high.y) / 2;
        // The short text has its centre about 20 from the edge it is aligned to. With a tolerance
        // of 20 the columns accept 0 to 40, 180 to 220 and 360 to 400, so no two can be confused;
        // y grows upwards, so the upper row is at 180.
        const float expectedX = c.column == 0 ? 20.f : c.column == 1 ? 200.f : 380.f;
        const float expectedY = c.row == 0 ? 180.f : c.row == 1 ? 100.f : 20.f;
        EXPECT_NEAR(centreX, expectedX, 20.f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(centreY, expectedY, 20.f) << static_cast<int>(c.anchor);
    }
}

TEST(TextScaleTest, TheAtlasMatchesTheScreensPixelSizeWhileTheLayoutStaysInCanvasUnits) {
    float widths[2] = {};
    int i = 0;
    for (const int width : {1080, 540}) {
        // Multiplying first keeps the integer division exact: 540 * 16 / 9 = 960, while 16 / 9 on
        // its own would be 1.
        testing_support::UiWorld ui(width, width * 16 / 9);
        auto& canvas = ui.MakeCanvas("canvas");
        auto& text = ui.Place(canvas, "label", {0, 0}, {1000, 100}).AddComponent<Text>();
        text.text = "Sharp";
        widths[i++] = text.PreferredWidth();
        const auto& list = ui.Draw();
        ASSERT_EQ(list.items.size(), 1u);
        // Asking for the atlas after drawing must hand back the one the label used, as the
        // comparison below is between addresses.
        engine::FontAtlas& atlas =
            engine::FontLibrary::Of(*ui.w.world).Face(false)->Atlas(width == 1080 ? 32 : 16);
        ASSERT_EQ(atlas.PageCount(), 1u);
        EXPECT_EQ(list.items[0].texture, &atlas.Page(0))
            << "an atlas at " << (width == 1080 ? 32 : 16) << " px";
    }
    // Compared without a tolerance: the measured width must not depend at all on the screen's
    // pixels.
    EXPECT_EQ(widths[0], widths[1]);
}

// A label passing through many sizes (a bounce, a popup opening) shares a few atlases: above 16 px
// glyphs come from the next step of a quarter-octave ladder, so every size from 33 to 38 px draws
// from the 38 px atlas, while the layout keeps the size asked for.
TEST(TextScaleTest, NearbySizesShareTheAtlasOfTheNextLadderStep) {
    testing_support::UiWorld ui(1080, 1920);
    auto& canvas = ui.MakeCanvas("canvas");
    auto& text = ui.Place(canvas, "label", {0, 0}, {1000, 100}).AddComponent<Text>();
    text.text = "Sharp";
    float previousWidth = 0;
    // One quarter-octave above 32 is 32 * 2^(1/4), about 38.05. So 33 is the first size past the
    // 32 px step and 38 the last one before the next.
    for (int size = 33; size <= 38; ++size) {
        text.fontSize = static_cast<float>(size);
        const auto& list = ui.Draw();
        ASSERT_EQ(list.items.size(), 1u);
        engine::FontAtlas& atlas = engine::FontLibrary::Of(*ui.w.world).Face(false)->Atlas(38);
        EXPECT_EQ(list.items[0].texture, &atlas.Page(0)) << size << " px";
        // Strictly wider at each step, so a layout measured at the atlas's 38 px for all six sizes
        // would fail on the second.
        EXPECT_GT(text.PreferredWidth(), previousWidth) << "the layout follows the size asked for";
        previousWidth = text.PreferredWidth();
    }
}

TEST(Utf8Test, DecodesAndReplacesMalformedSequences) {
    struct Case {
        const char* what;
        std::string text;
        std::u32string expected;
    };
    // Each malformed sequence gives one U+FFFD, however many bytes it has. The overlong pair would
    // otherwise decode to a slash, and the three surrogate bytes to U+D800. After a truncated
    // sequence the z survives, because it is not a continuation byte. It also ends the hex escape
    // before it, which a letter from a to f would not.
    const Case cases[] = {
        {"ASCII", "Az", U"Az"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a stray continuation byte", "a\x80z", U"a\uFFFDz"},
        {"a truncated sequence", "\xC3z", U"\uFFFDz"},
        {"an overlong encoding", "\xC0\xAF", U"\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", U"\uFFFD"},
    };
    // One buffer serves all the cases, so the decoder must replace what it holds and not append to
    // it.
    std::u32string out;
    for (const Case& c : cases) {
        engine::DecodeUtf8(c.text, out);
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

} // namespace
