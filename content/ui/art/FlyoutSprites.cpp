#include "content/ui/art/FlyoutSprites.h"

#include "content/ui/SdfCanvas.h"
#include "content/ui/UiPalette.h"

namespace content {

namespace {

using engine::Color;

engine::Sprite HeartSprite() {
    SdfCanvas canvas(128, 128);
    // Two lobes over a kite that closes them into the tip; grown a little to round the tip.
    sdf::Shape heart = sdf::Union(sdf::Circle({46, 78}, 26), sdf::Circle({82, 78}, 26));
    heart = sdf::Grown(
        sdf::Union(std::move(heart), sdf::Polygon({{21.5f, 70}, {64, 24}, {106.5f, 70}, {64, 80}})), 2);
    canvas.PaintSoft(sdf::Moved(sdf::Grown(heart, 6), {0, -4}), 5, palette::kShade);
    canvas.Paint(sdf::Grown(heart, 6), palette::kWhite);
    canvas.Paint(heart, VerticalGradient(24, Color(0.82f, 0.12f, 0.20f), 104, palette::kCoral));
    canvas.Paint(sdf::Capsule({36, 88}, {44, 96}, 6), Color(1, 1, 1, 0.85f));
    return {canvas.Texture("FlyoutMood"), glm::vec4(0.f)};
}

} // namespace

FlyoutSprites MakeFlyoutSprites(const UiSprites& sprites) {
    return {sprites.coin, HeartSprite()};
}

} // namespace content
