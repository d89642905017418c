// The pictures of the skin shop: the card and its border (grey, tinted by rarity and state), the
// padlock, the selected tick, the count bubble, the unlock sparkle and the gift of the free skin.
#include "content/paint/Canvas.h"
#include "content/ui/art/UiPalette.h"
#include "content/ui/art/UiSpriteParts.h"

namespace content {

namespace {

using engine::Color;
using glm::vec2;

using palette::Grey;

// A rounded square with a light top, to be tinted by the card's state.
engine::Sprite Card() {
    paint::Canvas canvas(160, 160);
    // Drawn round the same centre as the rim in CardBorder(), so the two pictures line up: this
    // ends 70 from the centre, inside the rim that runs from 64 to 74.
    const paint::Shape body = paint::Box({80, 82}, {70, 70}, 30);
    canvas.Paint(body, paint::VerticalGradient(12, Grey(0.86f), 152, Grey(1)));
    // The slices must hold the whole rounded corner or it would be stretched: the card starts at x
    // 10 and its radius is 30, so the curve ends at 40, within 44.
    return SpriteOf(canvas, "UiShopCard", {44, 44, 44, 44});
}

// The card's rim alone, with a soft drop shadow below it.
engine::Sprite CardBorder() {
    paint::Canvas canvas(160, 160);
    const paint::Shape outer = paint::Box({80, 82}, {74, 74}, 34);
    // The shadow has the same hole as the rim, so no dark square falls on the card in the middle.
    canvas.PaintSoft(paint::Moved(paint::Subtract(outer, paint::Box({80, 82}, {64, 64}, 26)), {0, -5}), 5,
                     palette::kShade);
    canvas.Paint(paint::Subtract(outer, paint::Box({80, 82}, {64, 64}, 26)), Grey(1));
    return SpriteOf(canvas, "UiShopCardBorder", {48, 48, 48, 48});
}

engine::Sprite Padlock() {
    paint::Canvas canvas(128, 128);
    const paint::Shape shackle = paint::Arc({64, 74}, 24, 12, 0, 3.1416f);
    // The arc stops at y 74, exactly the top of the body. The legs, 12 wide, continue it from y 76
    // down to 56, so the shackle runs on behind the body, which is painted later.
    const paint::Shape legs = paint::Union(paint::Box({40, 66}, {6, 10}), paint::Box({88, 66}, {6, 10}));
    const paint::Shape body = paint::Box({64, 44}, {38, 30}, 10);
    canvas.PaintSoft(paint::Moved(paint::Union(body, paint::Union(shackle, legs)), {0, -4}), 5, palette::kShade);
    canvas.Paint(paint::Grown(paint::Union(shackle, legs), 3), palette::kInk);
    canvas.Paint(paint::Union(shackle, legs), palette::kSilver);
    canvas.Paint(paint::Grown(body, 4), palette::kInk);
    canvas.Paint(body, paint::VerticalGradient(14, palette::kGoldDark, 74, palette::kYellow));
    canvas.Paint(paint::Union(paint::Circle({64, 50}, 8), paint::Box({64, 36}, {4, 10}, 3)), palette::kInk);
    return SpriteOf(canvas, "UiPadlock");
}

engine::Sprite Bubble() {
    paint::Canvas canvas(96, 96);
    canvas.PaintSoft(paint::Circle({48, 44}, 42), 4, palette::kShade);
    canvas.Paint(paint::Circle({48, 48}, 42), palette::kWhite);
    canvas.Paint(paint::Circle({48, 48}, 35),
                 paint::VerticalGradient(14, Color(0.86f, 0.12f, 0.20f), 82, Color(1.f, 0.38f, 0.40f)));
    // Of the 96 pixels only the middle 8 stretch, so a wider bubble keeps its round ends.
    return SpriteOf(canvas, "UiBubble", {44, 44, 44, 44});
}

engine::Sprite Sparkle() {
    paint::Canvas canvas(64, 64);
    canvas.PaintSoft(paint::Circle({32, 32}, 10), 10, Color(1, 1, 1, 0.6f));
    canvas.Paint(paint::Star({32, 32}, 30, 6, 4), palette::kWhite);
    return SpriteOf(canvas, "UiSparkle");
}

engine::Sprite Gift() {
    paint::Canvas canvas(192, 192);
    const paint::Shape box = paint::Box({96, 66}, {62, 50}, 10);
    const paint::Shape lid = paint::Box({96, 124}, {72, 16}, 8);
    const paint::Shape bow = paint::Union(paint::Circle({72, 152}, 18), paint::Circle({120, 152}, 18));
    canvas.PaintSoft(paint::Moved(paint::Union(box, lid), {0, -6}), 8, palette::kShade);
    canvas.Paint(paint::Grown(paint::Union(paint::Union(box, lid), bow), 5), palette::kInk);
    canvas.Paint(box, paint::VerticalGradient(16, palette::Scaled(palette::kEpic, 0.75f), 116, palette::kEpic));
    // Scaled() stops each channel at 1: blue would be 0.95 x 1.25 = 1.19 and stays at 1, while red
    // and green rise to 0.825 and 0.375.
    canvas.Paint(lid, palette::Scaled(palette::kEpic, 1.25f));
    canvas.Paint(bow, palette::kGold);
    // Painted after box and lid so that one stripe, 22 wide, crosses both.
    canvas.Paint(paint::Union(paint::Box({96, 66}, {11, 50}), paint::Box({96, 124}, {11, 16})), palette::kGold);
    // Covers the gap of 12 pixels between the two loops, from x 90 to 102.
    canvas.Paint(paint::Circle({96, 146}, 11), palette::kGoldDark);
    canvas.Paint(paint::Circle({60, 96}, 7), Color(1, 1, 1, 0.7f));
    return SpriteOf(canvas, "UiGift");
}

} // namespace

void DrawShop(UiSprites& sprites) {
    sprites.card = Card();
    sprites.cardBorder = CardBorder();
    sprites.padlock = Padlock();
    sprites.bubble = Bubble();
    sprites.sparkle = Sparkle();
    sprites.gift = Gift();
}

} // namespace content
