/*
 * Resolves anchors, pivot and size into rectangles, and converts between them and screen pixels.
 * RectIn is the pure layout formula; the other queries get their space from UiSpaceOf, and nothing
 * is stored between calls. SetScreenPosition works backwards, writing the Transform and leaving
 * the layout fields alone.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"

#include <glm/common.hpp>

namespace engine {
RectTransform::RectTransform(const RectTransformDef& def)
    : anchorMin(def.anchorMin), anchorMax(def.anchorMax), pivot(def.pivot),
      anchoredPosition(def.anchoredPosition), sizeDelta(def.sizeDelta) {}

engine::Rect RectTransform::RectIn(glm::vec2 parentSize) const {
    const glm::vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    // With anchors 0 and 1, parent width 200, sizeDelta -20 and a middle pivot, the width is 180
    // and the pivot lies at 100, so the left edge lands at 10.
    const glm::vec2 pivotPoint = glm::mix(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition;
    return {pivotPoint - pivot * size, size};
}

engine::Rect RectTransform::Rect() const {
    const glm::vec2 screen = ScreenSizeOf(GetWorld());
    const Canvas* canvas = GetObject().GetComponent<Canvas>();
    if (canvas && canvas->IsRootCanvas()) return {{0.f, 0.f}, UiSpaceOf(GetObject(), screen).size};
    const Object* parent = GetObject().Parent();
    // An object without a parent is laid out against the screen itself.
    return RectIn(parent ? UiSpaceOf(*parent, screen).size : screen);
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    return UiSpaceOf(GetObject(), ScreenSizeOf(GetWorld())).ScreenCorners();
}

engine::ScreenRect RectTransform::ScreenRect() const {
    return UiSpaceOf(GetObject(), ScreenSizeOf(GetWorld())).ScreenBounds();
}

glm::vec2 RectTransform::ScreenPosition() const {
    const UiSpace space = UiSpaceOf(GetObject(), ScreenSizeOf(GetWorld()));
    return space.ToScreen(pivot * space.size);
}

void RectTransform::SetScreenPosition(glm::vec2 pixel) {
    const Canvas* canvas = GetObject().GetComponent<Canvas>();
    if (canvas && canvas->IsRootCanvas()) return;
    const glm::vec2 screen = ScreenSizeOf(GetWorld());
    const Object* parent = GetObject().Parent();
    // Without a parent, the screen serves as the outer space, one unit to a pixel.
    const UiSpace outer = parent ? UiSpaceOf(*parent, screen) : UiSpace{glm::mat4(1.f), screen, 1.f};
    const std::optional<glm::vec2> inParent = outer.FromScreen(pixel);
    if (!inParent) return;
    // The Transform's offset starts from where the layout puts the pivot.
    const engine::Rect laidOut = RectIn(outer.size);
    // Subtracting the laid-out pivot leaves just the part the Transform must add. Any earlier
    // offset is replaced, not added to, and z stays as it was.
    const glm::vec2 offset = *inParent - (laidOut.position + pivot * laidOut.size);
    GetObject().GetTransform().localPosition.x = offset.x;
    GetObject().GetTransform().localPosition.y = offset.y;
}

} // namespace engine
