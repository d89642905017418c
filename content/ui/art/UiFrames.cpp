// The frames of the screens: grey pictures that take their colour from the Image's tint, so one
// button picture serves every colour of button.
#include "content/paint/Canvas.h"
#include "content/ui/art/UiPalette.h"
#include "content/ui/art/UiSpriteParts.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using engine::Color;
using glm::vec2;

using palette::Grey;

engine::Sprite Panel() {
    paint::Canvas canvas(192, 192);
    const paint::Shape body = paint::Box({96, 102}, {76, 74}, 48);
    canvas.PaintSoft(paint::Moved(body, {0, -8}), 12, palette::kShade);
    canvas.Paint(body, Grey(0.84f));
    // Has the same top as the body, 176, but starts at 34 and not 28, which leaves the lip 6
    // pixels high.
    canvas.Paint(paint::Box({96, 105}, {76, 71}, 48), Grey(1.f)); // a thin shaded lip at the bottom
    // The slicing borders must contain the round corners: at the sides these end at 20 + 48 = 68,
    // within the 72.
    return SpriteOf(canvas, "UiPanel", {72, 80, 72, 68});
}

engine::Sprite Button() {
    paint::Canvas canvas(160, 160);
    const paint::Shape body = paint::Box({80, 86}, {68, 66}, 40);
    // Black stays black when multiplied by a tint, so the shadow looks the same under every button
    // colour.
    canvas.PaintSoft(paint::Moved(body, {0, -5}), 8, Grey(0, 0.32f));
    canvas.Paint(body, Grey(0.58f));
    // The face starts 12 above the body's foot and shares its top, so the darker grey below reads
    // as the button's thickness.
    canvas.Paint(paint::Box({80, 92}, {68, 60}, 40),
                 paint::VerticalGradient(32, Grey(0.80f), 152, Grey(0.93f)));
    canvas.Paint(paint::Box({80, 131}, {54, 13}, 13),
                 paint::VerticalGradient(118, Grey(1, 0.25f), 144, Grey(1, 0.85f)));
    return SpriteOf(canvas, "UiButton", {56, 72, 56, 50});
}

engine::Sprite RoundButton() {
    paint::Canvas canvas(160, 160);
    canvas.PaintSoft(paint::Circle({80, 76}, 66), 8, Grey(0, 0.32f));
    canvas.Paint(paint::Circle({80, 82}, 66), Grey(0.58f));
    // Sits 8 higher and is 2 smaller: it overtops the darker disc by 6 and leaves 10 of it visible
    // at the bottom. The gradient covers precisely its span of 26 to 154.
    canvas.Paint(paint::Circle({80, 90}, 64), paint::VerticalGradient(26, Grey(0.80f), 154, Grey(0.94f)));
    canvas.Paint(paint::Box({80, 126}, {38, 16}, 16),
                 paint::VerticalGradient(110, Grey(1, 0.2f), 142, Grey(1, 0.85f)));
    return SpriteOf(canvas, "UiRoundButton");
}

engine::Sprite Pill() {
    paint::Canvas canvas(96, 96);
    canvas.Paint(paint::Circle({48, 48}, 46), Grey(1));
    // Borders of 46 leave a middle of 4 pixels to stretch. There the circle's edge is almost flat,
    // so a long pill gets straight sides between two round ends.
    return SpriteOf(canvas, "UiPill", {46, 46, 46, 46});
}

engine::Sprite GaugeFrame() {
    paint::Canvas canvas(128, 64);
    canvas.Paint(paint::Box({64, 32}, {62, 30}, 30), palette::kWhite);
    canvas.Paint(paint::Box({64, 32}, {55, 23}, 23), palette::WithAlpha(palette::kDeepTeal, 0.85f));
    // The strip from 46 to 58 is cut to the track, so the shadow ends at 55 and does not darken
    // the white rim.
    canvas.Paint(paint::Intersect(paint::Box({64, 32}, {55, 23}, 23), paint::Box({64, 52}, {64, 6})),
                 Color(0, 0, 0, 0.25f)); // the track's inner shadow under the rim
    return SpriteOf(canvas, "UiGaugeFrame", {32, 31, 32, 31});
}

engine::Sprite GaugeFill() {
    paint::Canvas canvas(512, 48);
    const paint::Shape bar = paint::Box({256, 24}, {254, 22}, 22);
    canvas.Paint(bar, [](vec2 p) {
        // The colour depends on the position along the bar, from mint at the left to green at the
        // right. The sprite has no slicing borders, since stretching just the middle would distort
        // that gradient.
        const float t = p.x / 512.f;
        const Color a = palette::kMint, b = palette::kGreen;
        return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t);
    });
    // Cut to the bar so that the shade follows its round ends.
    canvas.Paint(paint::Intersect(bar, paint::Box({256, 6}, {256, 6})), Color(0, 0.3f, 0.1f, 0.25f));
    canvas.Paint(paint::Box({256, 33}, {240, 6}, 6), Grey(1, 0.5f));
    return SpriteOf(canvas, "UiGaugeFill");
}

engine::Sprite Banner() {
    paint::Canvas canvas(320, 128);
    const auto tail = [](bool right) {
        // Mirrors about the middle of the picture: 70 becomes 250. One list of points thus serves
        // both sides.
        const auto x = [right](float v) { return right ? 320.f - v : v; };
        return paint::Polygon({{x(6), 26}, {x(70), 26}, {x(70), 86}, {x(6), 86}, {x(30), 56}});
    };
    const auto fold = [](bool right) {
        const auto x = [right](float v) { return right ? 320.f - v : v; };
        return paint::Polygon({{x(48), 42}, {x(70), 42}, {x(70), 26}});
    };
    const paint::Shape band = paint::Box({160, 76}, {112, 36}, 10);
    canvas.PaintSoft(paint::Moved(paint::Union(band, paint::Union(tail(false), tail(true))), {0, -5}), 6,
                     Grey(0, 0.3f));
    // Tails first, then the folds, then the band: it covers the inner ends of the tails, from 48
    // to 70, and the top of the folds, so the ribbon seems to pass behind itself.
    for (const bool right : {false, true}) {
        canvas.Paint(tail(right), Grey(0.62f));
        canvas.Paint(fold(right), Grey(0.38f));
    }
    canvas.Paint(band, paint::VerticalGradient(40, Grey(0.82f), 112, Grey(1)));
    canvas.Paint(paint::Box({160, 100}, {104, 6}, 6), Grey(1, 0.45f));
    // Borders of 80 keep the tails, which end at 70, and the band's corners unstretched; just the
    // plain middle grows with the text.
    return SpriteOf(canvas, "UiBanner", {80, 0, 80, 0});
}

engine::Sprite CircleSprite() {
    paint::Canvas canvas(128, 128);
    canvas.Paint(paint::Circle({64, 64}, 62), Grey(1));
    return SpriteOf(canvas, "UiCircle");
}

engine::Sprite Backdrop() {
    // Four pixels of width are enough because the colour changes with height alone.
    paint::Canvas canvas(4, 256);
    canvas.Paint(paint::Box({2, 128}, {2, 128}),
                 paint::VerticalGradient(0, Color(0.60f, 0.95f, 0.86f), 256, Color(0.16f, 0.72f, 0.76f)));
    return SpriteOf(canvas, "UiBackdrop");
}

engine::Sprite Shine() {
    paint::Canvas canvas(96, 32);
    canvas.Paint(paint::Box({48, 16}, {48, 16}), [](vec2 p) {
        const float u = (p.x - 48.f) / 16.f;
        // A bell curve: alpha 0.75 in the middle, 0.28 at 16 pixels from it and about 0.0001 at
        // the sides, so the streak has no visible edge.
        return Grey(1, 0.75f * std::exp(-u * u));
    });
    return SpriteOf(canvas, "UiShine");
}

engine::Sprite Sunburst() {
    paint::Canvas canvas(256, 256);
    constexpr int kRays = 12;
    canvas.Paint(paint::Circle({128, 128}, 128), [](vec2 p) {
        const vec2 d = p - vec2(128.f);
        const float r = glm::length(d) / 128.f;
        // Twelve waves around the circle give twelve rays of 15 degrees with equal gaps. The count
        // has to be whole, or a seam would show at the left, where atan2 jumps from pi to -pi.
        const float ray = std::sin(static_cast<float>(kRays) * std::atan2(d.y, d.x));
        const float edge = std::clamp(ray * 4.f + 0.5f, 0.f, 1.f); // crisp but smooth ray sides
        const float fade = std::clamp(1.f - r, 0.f, 1.f);
        // The first term is the rays, the second a faint glow that also fills the gaps. Halfway
        // out, a ray has alpha 0.225 + 0.031 = 0.256 and a gap 0.031; both reach 0 at the rim.
        return Grey(1, edge * fade * fade * 0.9f + 0.25f * fade * fade * fade);
    });
    return SpriteOf(canvas, "UiSunburst");
}

} // namespace

void DrawFrames(UiSprites& sprites) {
    sprites.panel = Panel();
    sprites.button = Button();
    sprites.pill = Pill();
    sprites.gaugeFrame = GaugeFrame();
    sprites.banner = Banner();
    sprites.roundButton = RoundButton();
    sprites.circle = CircleSprite();
    sprites.backdrop = Backdrop();
    sprites.gaugeFill = GaugeFill();
    sprites.shine = Shine();
    sprites.sunburst = Sunburst();
}

} // namespace content
