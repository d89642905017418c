#pragma once
// The rectangle of a UI object inside its parent's rectangle, in canvas units (see Canvas.h).
// The anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right):
// equal anchors pin a point, apart they stretch with the parent. The pivot is a fraction of the
// object's own rectangle; anchoredPosition places the pivot relative to the anchors' point (the
// anchors blended by the pivot), and sizeDelta is the size beyond the anchors' span:
//   size  = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot = mix(anchorMin, anchorMax, pivot) * parent size + anchoredPosition
// The object's Transform then applies around the pivot: local position adds (x, y) in canvas units,
// local rotation and scale turn and scale the rectangle and everything below it (punch scales).

#include "engine/core/Cloneable.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <array>

namespace engine {

struct RectTransformDef {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.f};
    glm::vec2 sizeDelta{100.f};
};

class RectTransform : public Cloneable<RectTransform> {
public:
    explicit RectTransform(const RectTransformDef& def = {});

    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;

    // The rectangle inside a parent rectangle of that size, from the parent's bottom-left corner.
    engine::Rect RectIn(glm::vec2 parentSize) const;
    // The rectangle in its parent's rectangle (canvas units, from the parent's bottom-left corner),
    // before its Transform applies; a root canvas's own rectangle is the whole canvas.
    engine::Rect Rect() const;
    // Its corners on the world's screen (Input), pixels from the bottom-left, Transforms applied:
    // bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec2, 4> ScreenCorners() const;
    engine::ScreenRect ScreenRect() const; // the pixel bounds of ScreenCorners()
    // The pixel its pivot lies on, Transforms applied: where the object is on the screen.
    glm::vec2 ScreenPosition() const;
    // Moves it, through its Transform's local position (x, y), so that its pivot lies on `pixel`;
    // nothing moves when its parent is squashed flat, or for a root canvas, which fills the screen.
    void SetScreenPosition(glm::vec2 pixel);
};

} // namespace engine
