// The mascot, a smiling tooth on the cover and a sad one after a lost level, and the tooth
// silhouette the coin and the icons share.
#include "content/paint/Canvas.h"
#include "content/ui/art/UiPalette.h"
#include "content/ui/art/UiSpriteParts.h"

#include <numbers>

namespace content {

using engine::Color;
using glm::vec2;

paint::Shape ToothSilhouette(vec2 centre, float height) {
    const float u = height / 104.f; // the outline spans -52u..52u
    const auto at = [&](float x, float y) { return centre + u * vec2(x, y); };
    paint::Shape crown = paint::Box(at(0, 10), u * vec2(37, 28), 16 * u);
    crown = paint::Union(std::move(crown), paint::Circle(at(-18, 31), 21 * u));
    crown = paint::Union(std::move(crown), paint::Circle(at(18, 31), 21 * u));
    // The roots: one rounded block below the crown, split by a rounded notch.
    const paint::Shape roots = paint::Subtract(paint::Box(at(0, -28), u * vec2(31, 24), 13 * u),
                                               paint::Capsule(at(0, -60), at(0, -30), 9 * u));
    return paint::Union(std::move(crown), roots);
}

namespace {

// The mascot's body, outlined, shaded and glossed, with its eyes, centred on a 320 x 320 canvas.
void PaintMascotBody(paint::Canvas& canvas) {
    canvas.PaintSoft(paint::Box({160, 22}, {84, 10}, 10), 8, Color(0, 0.2f, 0.25f, 0.25f));
    const paint::Shape body = ToothSilhouette({160, 170}, 276);
    canvas.Paint(paint::Grown(body, 9), palette::kDeepTeal);
    canvas.Paint(body, paint::VerticalGradient(40, Color(0.80f, 0.93f, 1.f), 250, palette::kWhite));
    // Shade along the right and lower edges, a gloss on the upper left lobe.
    canvas.Paint(paint::Subtract(body, paint::Moved(body, {-16, 10})), Color(0.55f, 0.80f, 0.95f, 0.55f));
    canvas.Paint(paint::Capsule({92, 236}, {104, 258}, 9), Color(1, 1, 1, 0.9f));
    for (const float x : {124.f, 196.f}) {
        canvas.Paint(paint::Circle({x, 196}, 19), palette::kInk);
        canvas.Paint(paint::Circle({x + 6, 204}, 7), palette::kWhite);
    }
}

engine::Sprite HappyMascot() {
    constexpr float kPi = std::numbers::pi_v<float>;
    paint::Canvas canvas(320, 320);
    PaintMascotBody(canvas);
    for (const float x : {98.f, 222.f})
        canvas.Paint(paint::Circle({x, 160}, 15), palette::WithAlpha(palette::kCoral, 0.5f));
    const paint::Shape mouth =
        paint::Intersect(paint::Circle({160, 172}, 34), paint::Box({160, 150}, {40, 18}));
    canvas.Paint(mouth, palette::kInk);
    canvas.Paint(paint::Intersect(mouth, paint::Circle({160, 124}, 24)), palette::kCoral);
    // Sparkles: it is a clean tooth.
    canvas.Paint(paint::Star({276, 272}, 24, 6, 4), palette::kYellow);
    canvas.Paint(paint::Star({44, 236}, 15, 4, 4, 0.25f * kPi), palette::kYellow);
    canvas.Paint(paint::Star({282, 120}, 11, 3, 4), palette::kWhite);
    return SpriteOf(canvas, "UiMascot");
}

// The same tooth after a lost level: a frown, a tear, and a crack down its crown.
engine::Sprite SadMascot() {
    constexpr float kPi = std::numbers::pi_v<float>;
    paint::Canvas canvas(320, 320);
    PaintMascotBody(canvas);
    canvas.Paint(paint::Arc({160, 120}, 34, 11, 0.22f * kPi, 0.78f * kPi), palette::kInk);
    const paint::Shape tear =
        paint::Union(paint::Circle({104, 156}, 12), paint::Polygon({{93, 160}, {115, 160}, {104, 182}}));
    canvas.Paint(paint::Grown(tear, 3), palette::kDeepTeal);
    canvas.Paint(tear, palette::kSky);
    const paint::Shape crack = paint::Union(paint::Capsule({232, 262}, {216, 236}, 3.5f),
                                            paint::Capsule({216, 236}, {228, 214}, 3.5f));
    canvas.Paint(crack, palette::Scaled(palette::kSky, 0.6f));
    return SpriteOf(canvas, "UiSadMascot");
}

} // namespace

void DrawMascot(UiSprites& sprites) {
    sprites.mascot = HappyMascot();
    sprites.sadMascot = SadMascot();
}

} // namespace content
