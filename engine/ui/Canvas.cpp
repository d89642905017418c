/*
 * Works out a canvas's scale and draw order by walking up the hierarchy, and keeps the world's
 * CanvasRegistry in step with its enabled state. A nested canvas passes the scale question up to
 * the root, so its own reference resolution has no effect. Draw order climbs too, but stops at the
 * first canvas with overrideSorting.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UiSpace.h"

#include <cmath>

namespace engine {

float Canvas::scaleFactor() const {
    return ScaleFactorFor(ScreenSizeOf(GetWorld()));
}

float Canvas::ScaleFactorFor(glm::vec2 screenPixels) const {
    // Looks from the parent, because Of also checks the object itself and would find this canvas
    // again.
    if (const Object* parent = GetObject().Parent())
        if (const Canvas* above = Of(*parent)) return above->ScaleFactorFor(screenPixels);
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screenPixels.x <= 0.f ||
        screenPixels.y <= 0.f)
        return 1.f;
    // Blended in log space, so that a screen twice as wide and half as high at 0.5 keeps scale 1.
    const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
    // For a reference of 1080 x 1920, a screen of 2160 x 1920 gives 2 at match 0, 1 at match 1 and
    // about 1.41 at 0.5.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

bool Canvas::IsRootCanvas() const {
    const Object* parent = GetObject().Parent();
    return !parent || !Of(*parent);
}

int Canvas::DrawOrder() const {
    if (overrideSorting) return sortingOrder;
    const Object* parent = GetObject().Parent();
    const Canvas* above = parent ? Of(*parent) : nullptr;
    return above ? above->DrawOrder() : sortingOrder;
}

Canvas* Canvas::Of(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

void Canvas::OnEnable() {
    CanvasRegistry::Of(GetWorld()).Add(*this);
}

void Canvas::OnDisable() {
    // Never creates the registry: the world may be tearing down.
    if (auto* registry = GetWorld().GetSubsystem<CanvasRegistry>()) registry->Remove(*this);
}

} // namespace engine
