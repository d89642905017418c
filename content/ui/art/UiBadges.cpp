// The badges of the screens: stars, the cross over a lost star, the coin and the busy indicator.
#include "content/paint/Canvas.h"
#include "content/ui/art/UiPalette.h"
#include "content/ui/art/UiSpriteParts.h"

#include <cmath>
#include <numbers>

namespace content {

namespace {

using engine::Color;
using glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;

// Shared by the star and its empty slot, so that a star laid over the slot covers it exactly. The
// tips reach about 46 + 5 = 51 from the centre, and the rim of 6 around them still fits the
// 128-pixel picture.
paint::Shape StarShape() {
    return paint::Grown(paint::Star({64, 60}, 46, 21, 5), 5); // grown: rounded tips
}

engine::Sprite StarSprite() {
    paint::Canvas canvas(128, 128);
    const paint::Shape star = StarShape();
    canvas.PaintSoft(paint::Moved(paint::Grown(star, 6), {0, -4}), 5, palette::kShade);
    canvas.Paint(paint::Grown(star, 6), palette::Scaled(palette::kGoldDark, 0.85f));
    canvas.Paint(star, paint::VerticalGradient(14, palette::kOrange, 110, Color(1.f, 0.92f, 0.35f)));
    // Facets: the upper half lighter, a glint on the left arm.
    canvas.Paint(paint::Intersect(paint::Grown(star, -4), paint::Box({64, 92}, {64, 28})),
                 Color(1, 1, 1, 0.28f));
    canvas.Paint(paint::Circle({46, 80}, 5.5f), Color(1, 1, 1, 0.85f));
    return SpriteOf(canvas, "UiStar");
}

engine::Sprite StarSlotSprite() {
    paint::Canvas canvas(128, 128);
    const paint::Shape star = StarShape();
    // Both layers are translucent and the smaller star lies on the larger, so the middle turns out
    // denser than the rim.
    canvas.Paint(paint::Grown(star, 6), palette::WithAlpha(palette::kDeepTeal, 0.35f));
    canvas.Paint(star, palette::WithAlpha(palette::kDeepTeal, 0.45f));
    return SpriteOf(canvas, "UiStarSlot");
}

engine::Sprite CrossSprite() {
    paint::Canvas canvas(128, 128);
    // The bars are joined before they are grown, so the white rim follows the outline of the whole
    // cross and does not cut through its middle.
    const paint::Shape cross =
        paint::Union(paint::Capsule({34, 34}, {94, 94}, 12), paint::Capsule({34, 94}, {94, 34}, 12));
    canvas.PaintSoft(paint::Moved(paint::Grown(cross, 7), {0, -4}), 5, palette::kShade);
    canvas.Paint(paint::Grown(cross, 7), palette::kWhite);
    canvas.Paint(cross,
                 paint::VerticalGradient(30, Color(0.82f, 0.12f, 0.16f), 98, Color(1.f, 0.36f, 0.36f)));
    return SpriteOf(canvas, "UiCross");
}

engine::Sprite CoinSprite() {
    paint::Canvas canvas(128, 128);
    const vec2 c(64, 66);
    canvas.PaintSoft(paint::Circle(c - vec2(0, 5), 58), 5, palette::kShade);
    canvas.Paint(paint::Circle(c, 58), palette::Scaled(palette::kGoldDark, 0.9f));
    // This disc is 3 smaller and sits 3 higher, so both tops meet at 66 + 58 = 69 + 55 = 124,
    // while at the bottom 6 pixels of the darker disc show as the coin's thickness.
    canvas.Paint(paint::Circle(c + vec2(0, 3), 55), palette::kGoldDark);
    canvas.Paint(paint::Circle(c + vec2(0, 3), 48),
                 paint::VerticalGradient(20, palette::kOrange, 110, Color(1, 0.9f, 0.4f)));
    canvas.Paint(paint::Ring(c + vec2(0, 3), 41, 3), palette::WithAlpha(palette::kGoldDark, 0.55f));
    // The embossed tooth: a dark cut below, the raised face above.
    const paint::Shape tooth = ToothSilhouette(c + vec2(0, 2), 54);
    canvas.Paint(paint::Moved(tooth, {0, -2.5f}), palette::WithAlpha(palette::kGoldDark, 0.9f));
    canvas.Paint(tooth, Color(1.f, 0.93f, 0.55f));
    // A gloss on the upper left, from 108 to 162 degrees. Its outer side reaches 45 + 2.5 = 47.5,
    // just inside the face of radius 48.
    canvas.Paint(paint::Arc(c + vec2(0, 3), 45, 5, 0.6f * kPi, 0.9f * kPi), Color(1, 1, 1, 0.8f));
    canvas.Paint(paint::Circle(c + vec2(-26, 32), 4), Color(1, 1, 1, 0.9f));
    return SpriteOf(canvas, "UiCoin");
}

engine::Sprite SpinnerSprite() {
    paint::Canvas canvas(128, 128);
    constexpr int kDots = 8;
    for (int i = 0; i < kDots; ++i) {
        // Runs from 0 to 0.875 and never reaches 1, which would fall on the first dot again. Dot 2
        // has t = 0.25: it sits at the right with radius 8.5 and alpha 0.4. The last dot has
        // radius 12.25 and ends 58.25 from the centre, within the picture.
        const float t = static_cast<float>(i) / kDots;
        // Clockwise from the top, each dot larger and brighter than the one before: turned clockwise,
        // the brightest dot leads.
        const float angle = 0.5f * kPi - 2 * kPi * t;
        canvas.Paint(paint::Circle(vec2(64) + 46.f * vec2(std::cos(angle), std::sin(angle)), 7 + 6 * t),
                     Color(1, 1, 1, 0.2f + 0.8f * t));
    }
    return SpriteOf(canvas, "UiSpinner");
}

} // namespace

// The pictures do not depend on each other, so their order is free. MakeFlyoutSprites takes its
// coin from this set, so the set has to pass through here first.
void DrawBadges(UiSprites& sprites) {
    sprites.star = StarSprite();
    sprites.starSlot = StarSlotSprite();
    sprites.cross = CrossSprite();
    sprites.coin = CoinSprite();
    sprites.spinner = SpinnerSprite();
}

} // namespace content
