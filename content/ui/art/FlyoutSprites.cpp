#include "content/ui/art/FlyoutSprites.h"

#include "content/paint/Canvas.h"
#include "content/ui/art/UiPalette.h"
#include "content/ui/art/UiSpriteParts.h"

namespace content {

namespace {

using engine::Color;

engine::Sprite HeartSprite() {
    paint::Canvas canvas(128, 128);
    // Two lobes over a kite that closes them into the tip; grown a little to round the tip.
    paint::Shape heart = paint::Union(paint::Circle({46, 78}, 26), paint::Circle({82, 78}, 26));
    heart = paint::Grown(
        paint::Union(std::move(heart), paint::Polygon({{21.5f, 70}, {64, 24}, {106.5f, 70}, {64, 80}})), 2);
    canvas.PaintSoft(paint::Moved(paint::Grown(heart, 6), {0, -4}), 5, palette::kShade);
    canvas.Paint(paint::Grown(heart, 6), palette::kWhite);
    canvas.Paint(heart, paint::VerticalGradient(24, Color(0.82f, 0.12f, 0.20f), 104, palette::kCoral));
    canvas.Paint(paint::Capsule({36, 88}, {44, 96}, 6), Color(1, 1, 1, 0.85f));
    return SpriteOf(canvas, "FlyoutMood");
}

} // namespace

FlyoutSprites MakeFlyoutSprites(const UiSprites& sprites) {
    return {sprites.coin, HeartSprite()};
}

} // namespace content
