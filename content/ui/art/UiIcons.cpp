// The icons: the five missions in flat colours with a dark outline (they sit on a white card), and
// white pictograms with a soft shadow for the coloured buttons.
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
constexpr int kSize = 128;
// Canvas pixels of ink beyond the parts, so a part must end at least this far inside the 128 pixel
// square or its outline is cut: the spray drop at x 116 with radius 4.5 ends at 120.5 and its
// outline at 125.5.
constexpr float kOutline = 5;

// A mission icon: the outline of all parts, then each part in its colour.
class FlatIcon {
public:
    void Add(paint::Shape shape, paint::Canvas::Shader colour) {
        m_parts.push_back({std::move(shape), std::move(colour)});
    }
    void Add(paint::Shape shape, Color colour) {
        // The shader runs later, in Draw(), when this parameter is gone, so it holds its own copy
        // of the colour; the position it is given has no effect.
        Add(std::move(shape), [colour](vec2) { return colour; });
    }
    // Needs at least one part: front() on an empty list is undefined.
    engine::Sprite Draw(const char* name) const {
        paint::Canvas canvas(kSize, kSize);
        paint::Shape all = m_parts.front().shape;
        for (std::size_t i = 1; i < m_parts.size(); ++i)
            all = paint::Union(std::move(all), m_parts[i].shape);
        // The ink goes down first and is grown from the union, so it follows the outer silhouette
        // of the whole icon and the parts then cover all but its rim. Outlining part by part would
        // draw dark lines where parts meet.
        canvas.Paint(paint::Grown(all, kOutline), palette::kInk);
        for (const Part& part : m_parts)
            canvas.Paint(part.shape, part.colour);
        return SpriteOf(canvas, name);
    }

private:
    struct Part {
        paint::Shape shape;
        paint::Canvas::Shader colour;
    };
    std::vector<Part> m_parts;
};

// y grows upwards on the canvas, so y0 is the dark lower end and y1 the light upper one. The bur's
// parts pass their own extent: its handle runs from 24 - 14 = 10 to 76 + 14 = 90.
paint::Canvas::Shader Metal(float y0, float y1) {
    return paint::VerticalGradient(y0, Color(0.62f, 0.70f, 0.78f), y1, Color(0.93f, 0.96f, 1.f));
}

engine::Sprite SprayIcon() {
    FlatIcon icon;
    icon.Add(paint::Box({50, 42}, {28, 34}, 14),
             paint::VerticalGradient(8, palette::Scaled(palette::kTeal, 0.8f), 76, palette::kMint));
    icon.Add(paint::Box({50, 40}, {17, 13}, 5), palette::kWhite);
    icon.Add(paint::Box({50, 82}, {11, 8}, 3), palette::kSilver);
    icon.Add(paint::Box({58, 98}, {24, 10}, 6), palette::kCoral);
    icon.Add(paint::Box({88, 100}, {8, 5}, 2), palette::Scaled(palette::kCoral, 0.8f));
    icon.Add(paint::Capsule({70, 86}, {80, 72}, 5), palette::kCoral);
    icon.Add(paint::Circle({110, 108}, 5.5f), palette::kSky);
    icon.Add(paint::Circle({116, 92}, 4.5f), palette::kSky);
    icon.Add(paint::Circle({106, 80}, 3.5f), palette::kSky);
    return icon.Draw("MissionSpray");
}

engine::Sprite SyringeIcon() {
    // Drawn lying along x, then turned so that the needle points down to the right.
    const auto turned = [](paint::Shape s) { return paint::Rotated(std::move(s), vec2(64), -0.22f * kPi); };
    FlatIcon icon;
    icon.Add(turned(paint::Box({14, 64}, {5, 17}, 3)), palette::kSilver);
    icon.Add(turned(paint::Box({27, 64}, {10, 4})), palette::kSilver);
    icon.Add(turned(paint::Box({40, 64}, {3, 21}, 2)), palette::kSilver);
    icon.Add(turned(paint::Box({64, 64}, {23, 15}, 5)), palette::kWhite);
    icon.Add(turned(paint::Box({72, 64}, {15, 10}, 3)), palette::kSky);
    icon.Add(turned(paint::Polygon({{87, 55}, {87, 73}, {100, 68}, {100, 60}})), palette::kSilver);
    icon.Add(turned(paint::Capsule({100, 64}, {116, 64}, 2.5f)), palette::kSilver);
    // Fits only because of the turn: lying flat it would end at x 127 with its outline beyond the
    // edge, but turned by about 40 degrees its centre lies near (109, 27).
    icon.Add(turned(paint::Circle({122, 64}, 5)), palette::kWhite); // a drop of filling
    return icon.Draw("MissionSyringe");
}

engine::Sprite BurIcon() {
    FlatIcon icon;
    icon.Add(paint::Capsule({24, 24}, {76, 76}, 14), Metal(10, 90));
    icon.Add(paint::Capsule({38, 26}, {26, 38}, 3), palette::kDeepTeal); // grip rings
    icon.Add(paint::Capsule({48, 36}, {36, 48}, 3), palette::kDeepTeal);
    icon.Add(paint::Capsule({76, 76}, {92, 92}, 10), Metal(66, 102));
    icon.Add(paint::Circle({96, 98}, 15), Metal(83, 113));
    icon.Add(paint::Capsule({98, 86}, {100, 60}, 4), palette::kGold);
    icon.Add(paint::Circle({100, 56}, 8),
             paint::VerticalGradient(48, palette::kGoldDark, 64, palette::kYellow));
    icon.Add(paint::Arc({100, 56}, 17, 3, -0.35f * kPi, 0.1f * kPi), palette::kSky); // it whirs
    icon.Add(paint::Arc({100, 56}, 17, 3, 0.65f * kPi, 1.05f * kPi), palette::kSky);
    return icon.Draw("MissionBur");
}

engine::Sprite ForcepsIcon() {
    FlatIcon icon;
    // Added first so that the beaks, which reach up to y 100, lie over the tooth. Its gradient
    // spans the silhouette exactly: centre 104 with height 36 gives 86 to 122.
    icon.Add(ToothSilhouette({64, 104}, 36),
             paint::VerticalGradient(86, Color(0.85f, 0.93f, 1.f), 122, palette::kWhite));
    icon.Add(paint::Capsule({42, 12}, {58, 64}, 8), Metal(8, 70));
    icon.Add(paint::Capsule({86, 12}, {70, 64}, 8), Metal(8, 70));
    icon.Add(paint::Capsule({58, 64}, {48, 100}, 6), Metal(60, 104));
    icon.Add(paint::Capsule({70, 64}, {80, 100}, 6), Metal(60, 104));
    icon.Add(paint::Circle({64, 64}, 9), palette::kCoral);
    icon.Add(paint::Circle({64, 64}, 3), palette::kWhite);
    return icon.Draw("MissionForceps");
}

engine::Sprite PenIcon() {
    // Drawn lying along x with the tip on the left, then turned so that the tip points down-left.
    const auto turned = [](paint::Shape s) { return paint::Rotated(std::move(s), vec2(64), 0.25f * kPi); };
    FlatIcon icon;
    icon.Add(turned(paint::Polygon({{14, 64}, {36, 53}, {36, 75}})), palette::kSilver);
    icon.Add(turned(paint::Box({44, 64}, {9, 12}, 3)), palette::kDeepTeal);
    // Only the shape is turned. The gradient works in canvas coordinates and stays vertical,
    // between y 52 and 76, whatever the angle.
    icon.Add(turned(paint::Box({80, 64}, {30, 12}, 8)),
             paint::VerticalGradient(52, palette::Scaled(palette::kEpic, 0.8f), 76, Color(0.82f, 0.6f, 1.f)));
    icon.Add(turned(paint::Box({100, 70}, {14, 3}, 2)), palette::kWhite);
    icon.Add(paint::Star({26, 66}, 16, 4, 4), palette::kYellow); // the sparkle of a fresh engraving
    icon.Add(paint::Star({60, 18}, 9, 2.5f, 4), palette::kYellow);
    return icon.Draw("MissionPen");
}

// A white pictogram with a soft shadow under it.
engine::Sprite WhiteIcon(const paint::Shape& shape, const char* name) {
    paint::Canvas canvas(kSize, kSize);
    // Painted before the icon, which then hides all of it but the soft edge and the strip four
    // pixels below.
    canvas.PaintSoft(paint::Moved(shape, {0, -4}), 3, Color(0, 0, 0, 0.25f));
    canvas.Paint(shape, palette::kWhite);
    return SpriteOf(canvas, name);
}

paint::Shape GearShape() {
    paint::Shape gear = paint::Circle(vec2(64), 34);
    // Each tooth starts upright above the centre and is turned by i times 45 degrees. It spans y
    // 92 to 116 while the disc ends at 98, so the overlap leaves no gap where the disc curves
    // away.
    for (int i = 0; i < 8; ++i)
        gear = paint::Union(std::move(gear), paint::Rotated(paint::Box({64, 104}, {10, 12}, 3), vec2(64),
                                                            static_cast<float>(i) * kPi / 4));
    return paint::Subtract(std::move(gear), paint::Circle(vec2(64), 14));
}

paint::Shape CartShape() {
    paint::Shape basket = paint::Polygon({{34, 88}, {112, 88}, {100, 50}, {44, 50}});
    for (const float x : {56.f, 73.f, 90.f})
        basket = paint::Subtract(std::move(basket), paint::Box({x, 69}, {4.5f, 10}, 3));
    paint::Shape frame =
        paint::Union(paint::Capsule({12, 102}, {28, 102}, 5), paint::Capsule({28, 102}, {46, 40}, 5));
    frame = paint::Union(std::move(frame), paint::Capsule({46, 40}, {102, 40}, 5));
    const paint::Shape wheels = paint::Union(paint::Circle({52, 24}, 9), paint::Circle({96, 24}, 9));
    return paint::Union(paint::Union(std::move(basket), std::move(frame)), wheels);
}

paint::Shape PhoneShape() {
    return paint::Subtract(paint::Box(vec2(64), {21, 34}, 8), paint::Box({64, 67}, {14, 23}, 3));
}

paint::Shape VibrationShape() {
    paint::Shape shape = PhoneShape();
    for (const float side : {0.f, kPi})
        for (const float r : {32.f, 44.f}) {
            // Half of the arc's angle. The outer arc gets less of it so that both look about
            // equally long: 32 x 0.69 is 22 pixels to each side, 44 x 0.53 about 23.
            const float span = r < 40 ? 0.22f * kPi : 0.17f * kPi;
            shape = paint::Union(std::move(shape), paint::Arc(vec2(64), r, 6, side - span, side + span));
        }
    return shape;
}

paint::Shape ArrowShape() {
    return paint::Grown(
        paint::Polygon({{22, 54}, {62, 54}, {62, 32}, {104, 64}, {62, 96}, {62, 74}, {22, 74}}), 4);
}

paint::Shape CloseShape() {
    return paint::Union(paint::Capsule({36, 36}, {92, 92}, 11), paint::Capsule({36, 92}, {92, 36}, 11));
}

paint::Shape VideoShape() {
    // Cutting the triangle out, rather than painting it, lets the button's own colour show through
    // it.
    return paint::Subtract(paint::Box(vec2(64), {50, 38}, 12),
                           paint::Grown(paint::Polygon({{52, 46}, {52, 82}, {82, 64}}), 3));
}

paint::Shape BellShape() {
    // The dome is exactly as wide as the skirt's top at y 76, from 34 to 94, so the curve passes
    // into the flare without a step.
    paint::Shape bell =
        paint::Union(paint::Circle({64, 76}, 30), paint::Polygon({{34, 76}, {94, 76}, {104, 42}, {24, 42}}));
    bell = paint::Union(std::move(bell), paint::Capsule({22, 40}, {106, 40}, 7));
    bell = paint::Union(std::move(bell), paint::Circle({64, 108}, 8));
    return paint::Union(std::move(bell), paint::Circle({64, 24}, 11));
}

} // namespace

// MakeUiSprites() runs this alongside the other Draw functions on one shared struct, so it must
// write to no member that another of them fills.
void DrawIcons(UiSprites& sprites) {
    // The position in this list is the mission index given in UiSprites, so a new order here would
    // show the wrong icon for a mission.
    sprites.missions = {SprayIcon(), SyringeIcon(), BurIcon(), ForcepsIcon(), PenIcon()};
    sprites.gear = WhiteIcon(GearShape(), "IconGear");
    sprites.cart = WhiteIcon(CartShape(), "IconCart");
    sprites.vibration = WhiteIcon(VibrationShape(), "IconVibration");
    sprites.arrow = WhiteIcon(ArrowShape(), "IconArrow");
    sprites.close = WhiteIcon(CloseShape(), "IconClose");
    sprites.video = WhiteIcon(VideoShape(), "IconVideo");
    sprites.bell = WhiteIcon(BellShape(), "IconBell");
}

} // namespace content
