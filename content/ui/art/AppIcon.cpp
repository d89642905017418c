/*
 * Layers a shadow, a card, an outlined tooth and a sparkle on one canvas, back to front.
 */
#include "content/ui/art/AppIcon.h"

#include "content/paint/Canvas.h"
#include "content/ui/art/UiPalette.h"
#include "content/ui/art/UiSpriteParts.h"

namespace content {

std::shared_ptr<engine::Texture2D> DrawAppIcon(int size) {
    // Drawn on a unit square, so every size is the same picture.
    paint::Canvas canvas(size, size, static_cast<float>(size));
    // Spans 0.06 to 0.94, the heights its gradient runs between; the margin leaves room for the
    // shadow.
    const paint::Shape card = paint::Box({0.5f, 0.5f}, {0.44f, 0.44f}, 0.16f);
    canvas.PaintSoft(paint::Moved(card, {0, -0.015f}), 0.02f, palette::kShade);
    canvas.Paint(card, paint::VerticalGradient(0.06f, palette::kDeepTeal, 0.94f, palette::kTeal));
    const paint::Shape tooth = ToothSilhouette({0.5f, 0.5f}, 0.56f);
    // Goes under the tooth, so that just a border 0.025 wide remains visible.
    canvas.Paint(paint::Grown(tooth, 0.025f), palette::kInk);
    canvas.Paint(tooth,
                 paint::VerticalGradient(0.25f, engine::Color(0.85f, 0.93f, 1.f), 0.78f, palette::kWhite));
    canvas.Paint(paint::Star({0.72f, 0.72f}, 0.09f, 0.03f, 4), palette::kYellow);
    return canvas.Texture("AppIcon");
}

} // namespace content
