// The chest room and the rating popup: a big wooden chest closed, opened on coins and opened on a
// glowing skin; the check mark of a found best reward; the gold frame of its preview; the home icon
// of the way out; the thumbs-up of the like question.
#include "content/paint/Canvas.h"
#include "content/ui/art/UiPalette.h"
#include "content/ui/art/UiSpriteParts.h"

namespace content {

namespace {

using engine::Color;
using glm::vec2;

constexpr Color kWood{0.58f, 0.31f, 0.12f};
constexpr Color kWoodLight{0.85f, 0.53f, 0.24f};
constexpr Color kWoodDark{0.33f, 0.16f, 0.06f};

// Selects the lid's pose as well as the contents: Coins and Skin share the open chest and differ
// in what is painted into its mouth.
enum class Inside { Closed, Coins, Skin };

// The body is shared; a closed chest wears its lid down, an open one tilted up behind it.
engine::Sprite ChestRoomSprite(Inside inside, const char* name) {
    paint::Canvas canvas(256, 256);
    const paint::Shape body = paint::Box({128, 78}, {100, 58}, 14);
    const bool open = inside != Inside::Closed;
    // The body ends at height 136. The closed lid starts at 126 and overlaps it by 10, so no gap
    // shows; the open one starts at 156, and the dark mouth fills the space between.
    const paint::Shape lid =
        open ? paint::Box({128, 186}, {96, 30}, 22) : paint::Box({128, 160}, {100, 34}, 26);
    // Joined so that the shadow and the ink outline are each painted once for body and lid
    // together.
    const paint::Shape chest = paint::Union(body, lid);
    canvas.PaintSoft(paint::Moved(paint::Grown(chest, 8), {0, -8}), 9, palette::kShade);
    canvas.Paint(paint::Grown(chest, 7), palette::kInk);
    if (open) {
        canvas.Paint(lid, paint::VerticalGradient(156, kWoodDark, 216, kWood));
        canvas.Paint(paint::Box({128, 140}, {92, 14}, 6), kWoodDark); // the open mouth
        if (inside == Inside::Coins) {
            // The centres lie near the mouth, and the lower part of each coin is covered later by
            // the body, which makes them look sunk into the chest. The two higher coins come last
            // and overlap the three below.
            for (const vec2 at :
                 {vec2(80, 142), vec2(128, 148), vec2(176, 142), vec2(104, 156), vec2(152, 156)}) {
                canvas.Paint(paint::Circle(at, 22), palette::kGoldDark);
                canvas.Paint(paint::Circle(at + vec2(0, 2), 18), palette::kGold);
                canvas.Paint(paint::Circle(at + vec2(-6, 8), 5), Color(1, 1, 1, 0.8f));
            }
        } else {
            // Painted after the lid, so the glow falls on its inner side too; the body covers the
            // lower part of the glow.
            canvas.PaintSoft(paint::Circle({128, 150}, 70), 40, palette::WithAlpha(palette::kEpic, 0.75f));
            canvas.Paint(paint::Star({128, 160}, 34, 14, 4), palette::kWhite);
        }
    } else {
        canvas.Paint(lid, paint::VerticalGradient(126, kWood, 194, kWoodLight));
    }
    // Has to follow the contents: the body's front hides everything below 136, and the rim after
    // it hides the seam.
    canvas.Paint(body, paint::VerticalGradient(20, kWood, 136, kWoodLight));
    canvas.Paint(paint::Box({128, 132}, {100, 7}), palette::kGold); // the rim of the body
    // The straps stand 70 to either side of the middle and have the body's half height of 58, so
    // they end flush with it.
    for (const float x : {58.f, 198.f})
        canvas.Paint(paint::Box({x, 78}, {11, 58}), palette::kGold);
    // The lock plate crosses the rim, so it is painted after it. The circle and the slot below it
    // overlap between 105 and 107 and read as one keyhole.
    canvas.Paint(paint::Box({128, 108}, {22, 26}, 7), palette::kYellow);
    canvas.Paint(paint::Circle({128, 112}, 7), palette::kInk);
    canvas.Paint(paint::Box({128, 98}, {3, 9}), palette::kInk);
    return SpriteOf(canvas, name);
}

engine::Sprite CheckSprite() {
    paint::Canvas canvas(128, 128);
    // Both strokes share the point (56, 42), where their round ends form a smooth bend.
    const paint::Shape tick =
        paint::Union(paint::Capsule({34, 66}, {56, 42}, 10), paint::Capsule({56, 42}, {96, 88}, 10));
    canvas.PaintSoft(paint::Moved(paint::Circle({64, 64}, 58), {0, -4}), 5, palette::kShade);
    canvas.Paint(paint::Circle({64, 64}, 58), palette::kWhite);
    // Smaller than the white disc by 8, which leaves a white ring; the gradient runs exactly from
    // the bottom of this disc, 14, to its top, 114.
    canvas.Paint(paint::Circle({64, 64}, 50),
                 paint::VerticalGradient(14, palette::Scaled(palette::kGreen, 0.8f), 114,
                                         palette::Scaled(palette::kGreen, 1.2f)));
    canvas.Paint(tick, palette::kWhite);
    return SpriteOf(canvas, "UiCheck");
}

// 9-sliced: a gold rim around a soft light inside.
engine::Sprite PreviewFrameSprite() {
    paint::Canvas canvas(128, 128);
    const paint::Shape frame = paint::Box({64, 64}, {58, 58}, 26);
    canvas.PaintSoft(paint::Moved(frame, {0, -4}), 5, palette::kShade);
    canvas.Paint(frame, paint::VerticalGradient(6, palette::kGoldDark, 122, palette::kYellow));
    canvas.Paint(paint::Grown(frame, -10),
                 paint::VerticalGradient(16, palette::kCloud, 112, palette::kWhite));
    // The borders of 40 contain the rounded corners, which end at 6 + 26 = 32, so stretching the
    // middle does not distort them. A larger corner radius needs larger borders.
    return SpriteOf(canvas, "UiPreviewFrame", glm::vec4(40.f));
}

engine::Sprite HomeSprite() {
    paint::Canvas canvas(128, 128);
    // Runs along the outer edge and back along the inner one, which makes the roof a bent band, 14
    // high at the ridge.
    const paint::Shape roof = paint::Polygon({{14, 64}, {64, 112}, {114, 64}, {100, 64}, {64, 98}, {28, 64}});
    const paint::Shape walls =
        paint::Subtract(paint::Box({64, 44}, {34, 30}, 4), paint::Box({64, 30}, {10, 16}, 3));
    canvas.Paint(paint::Union(roof, walls), palette::kWhite);
    return SpriteOf(canvas, "UiHome");
}

engine::Sprite ThumbsUpSprite() {
    paint::Canvas canvas(256, 256);
    paint::Shape hand = paint::Box({140, 88}, {62, 58}, 22);                          // the fist
    // The thumb starts inside the fist, whose top is at 146, so the union has no gap at the joint.
    hand = paint::Union(std::move(hand), paint::Capsule({108, 140}, {122, 222}, 24)); // the thumb
    const paint::Shape cuff = paint::Box({54, 88}, {26, 62}, 8);
    // The hand and the cuff are joined for the shadow and the ink, so no outline runs between
    // them; afterwards each gets its own gradient.
    canvas.PaintSoft(paint::Moved(paint::Grown(paint::Union(hand, cuff), 8), {0, -8}), 9, palette::kShade);
    canvas.Paint(paint::Grown(paint::Union(hand, cuff), 7), palette::kInk);
    canvas.Paint(hand, paint::VerticalGradient(30, palette::kOrange, 230, palette::kYellow));
    for (const float y : {52.f, 84.f, 116.f}) // the folded fingers
        canvas.Paint(paint::Capsule({160, y}, {196, y}, 3), palette::Scaled(palette::kGoldDark, 0.9f));
    // The cuff reaches 80 and the fist begins at 78, so the cuff, painted later, covers the
    // overlap.
    canvas.Paint(cuff,
                 paint::VerticalGradient(26, palette::Scaled(palette::kTeal, 0.8f), 150, palette::kTeal));
    canvas.Paint(paint::Circle({112, 206}, 8), Color(1, 1, 1, 0.75f));
    return SpriteOf(canvas, "UiThumbsUp");
}

} // namespace

// The three chests come from one function and differ in their contents and texture names, so a
// change to the body shows in all of them.
void DrawChestRoom(UiSprites& sprites) {
    sprites.roomChest = ChestRoomSprite(Inside::Closed, "UiRoomChest");
    sprites.roomChestCoins = ChestRoomSprite(Inside::Coins, "UiRoomChestCoins");
    sprites.roomChestSkin = ChestRoomSprite(Inside::Skin, "UiRoomChestSkin");
    sprites.check = CheckSprite();
    sprites.previewFrame = PreviewFrameSprite();
    sprites.home = HomeSprite();
    sprites.thumbsUp = ThumbsUpSprite();
}

} // namespace content
