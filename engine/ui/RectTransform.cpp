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
    const glm::vec2 pivotPoint = glm::mix(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition;
    return {pivotPoint - pivot * size, size};
}

engine::Rect RectTransform::Rect() const {
    const glm::vec2 screen = ScreenSizeOf(GetWorld());
    const Canvas* canvas = GetObject().GetComponent<Canvas>();
    if (canvas && canvas->IsRootCanvas()) return {{0.f, 0.f}, UiSpaceOf(GetObject(), screen).size};
    const Object* parent = GetObject().Parent();
    return RectIn(parent ? UiSpaceOf(*parent, screen).size : screen);
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    return UiSpaceOf(GetObject(), ScreenSizeOf(GetWorld())).ScreenCorners();
}

engine::ScreenRect RectTransform::ScreenRect() const {
    return UiSpaceOf(GetObject(), ScreenSizeOf(GetWorld())).ScreenBounds();
}

} // namespace engine
