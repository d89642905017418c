// The chest-room key steps: a gold key and its dim place, the segment of a step on the bar (white,
// to be tinted), and the small chest at the end of the bar, gold when due and grey when lost.
#include "content/paint/Canvas.h"
#include "content/ui/art/UiPalette.h"
#include "content/ui/art/UiSpriteParts.h"

#include <numbers>

namespace content {

namespace {

using engine::Color;
using glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;

// Drawn lying along x with the bow on the left, then turned so that the bit points down-right.
paint::Shape KeyShape() {
    paint::Shape key = paint::Subtract(paint::Circle({34, 64}, 24), paint::Circle({34, 64}, 10));
    key = paint::Union(std::move(key), paint::Box({80, 64}, {36, 7}, 3));
    key = paint::Union(std::move(key), paint::Box({104, 50}, {6, 10}, 2));
    key = paint::Union(std::move(key), paint::Box({88, 52}, {5, 8}, 2));
    return paint::Rotated(std::move(key), vec2(64), -0.25f * kPi);
}

engine::Sprite KeySprite() {
    paint::Canvas canvas(128, 128);
    const paint::Shape key = KeyShape();
    canvas.PaintSoft(paint::Moved(paint::Grown(key, 5), {0, -4}), 5, palette::kShade);
    canvas.Paint(paint::Grown(key, 5), palette::Scaled(palette::kGoldDark, 0.85f));
    canvas.Paint(key, paint::VerticalGradient(12, palette::kOrange, 116, Color(1.f, 0.92f, 0.35f)));
    canvas.Paint(paint::Circle({30, 96}, 4), Color(1, 1, 1, 0.85f)); // a glint on the bow
    return SpriteOf(canvas, "UiKeyLit");
}

engine::Sprite KeySlotSprite() {
    paint::Canvas canvas(128, 128);
    const paint::Shape key = KeyShape();
    canvas.Paint(paint::Grown(key, 5), palette::WithAlpha(palette::kDeepTeal, 0.35f));
    canvas.Paint(key, palette::WithAlpha(palette::kDeepTeal, 0.45f));
    return SpriteOf(canvas, "UiKeyDim");
}

// Grey only, so that the lit and the lost steps are the same picture in two tints.
engine::Sprite KeyStepSprite() {
    paint::Canvas canvas(96, 40);
    canvas.Paint(paint::Box({48, 18}, {44, 16}, 10), Color(0.72f, 0.72f, 0.72f));
    canvas.Paint(paint::Box({48, 22}, {44, 16}, 10), palette::kWhite);
    canvas.Paint(paint::Box({48, 30}, {36, 4}, 3), Color(1, 1, 1, 0.6f));
    return SpriteOf(canvas, "UiKeyStep");
}

struct ChestColours {
    Color wood, woodLight, band, lock;
};

engine::Sprite ChestSprite(const ChestColours& c, const char* name) {
    paint::Canvas canvas(128, 128);
    const paint::Shape body = paint::Box({64, 44}, {50, 30}, 8);
    const paint::Shape lid = paint::Box({64, 86}, {50, 18}, 14);
    const paint::Shape chest = paint::Union(body, lid);
    canvas.PaintSoft(paint::Moved(paint::Grown(chest, 5), {0, -4}), 5, palette::kShade);
    canvas.Paint(paint::Grown(chest, 5), palette::kInk);
    canvas.Paint(body, paint::VerticalGradient(14, c.wood, 74, c.woodLight));
    canvas.Paint(lid, paint::VerticalGradient(68, c.wood, 104, c.woodLight));
    canvas.Paint(paint::Box({64, 69}, {50, 4}), c.band); // the seam between lid and body
    for (const float x : {30.f, 98.f})
        canvas.Paint(paint::Box({x, 60}, {6, 44}), c.band);
    canvas.Paint(paint::Box({64, 62}, {11, 14}, 4), c.lock);
    canvas.Paint(paint::Circle({64, 64}, 4), palette::kInk);
    return SpriteOf(canvas, name);
}

} // namespace

void DrawKeys(UiSprites& sprites) {
    sprites.keyLit = KeySprite();
    sprites.keyDim = KeySlotSprite();
    sprites.keyStep = KeyStepSprite();
    sprites.chestActive = ChestSprite({.wood = Color(0.55f, 0.30f, 0.12f),
                                       .woodLight = Color(0.80f, 0.50f, 0.22f),
                                       .band = palette::kGold,
                                       .lock = palette::kYellow},
                                      "UiChestActive");
    sprites.chestLost = ChestSprite({.wood = Color(0.36f, 0.40f, 0.43f),
                                     .woodLight = Color(0.55f, 0.60f, 0.63f),
                                     .band = palette::kSilver,
                                     .lock = Color(0.70f, 0.74f, 0.77f)},
                                    "UiChestLost");
}

} // namespace content
