#pragma once
// A UI element that takes part in pointer ray casting and may draw. While enabled on an active
// object it is registered with the world's EventSystem, which sends pointer events to the topmost
// graphic under the pointer.
//
// Where it lies: over the whole screen when fullScreen; otherwise on its RectTransform when its
// object has one or lies under a Canvas (see RectTransform.h); otherwise on screenRect, in pixels.
// Under a canvas, the canvas's sorting order and the hierarchy (later siblings on top) decide which
// graphic lies on top; one object carries at most one graphic (the first found draws).
//
// A material is optional: without one the graphic draws its colours as they are. The renderers
// know one UI shader, kDesaturateShader, whose float kDesaturateAmount (0..1) moves every colour
// toward its grey of equal brightness.

#include "engine/core/Cloneable.h"
#include "engine/graphics/Color.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <memory>

namespace engine {

class Material;
class UiQuadWriter;

inline constexpr const char* kDesaturateShader = "UI/Desaturate";
inline constexpr const char* kDesaturateAmount = "_EffectAmount";

class Graphic : public Cloneable<Graphic> {
public:
    Color color{1, 1, 1, 1};   // multiplies what it draws
    Color tint{1, 1, 1, 1};    // multiplies color; a Selectable's colour transition drives it
    bool raycastTarget = true; // false lets the pointer through to what lies below
    bool fullScreen = false;   // covers the whole screen, whatever its size; screenRect is ignored
    ScreenRect screenRect{};   // used only off any canvas and without a RectTransform
    int sortingOrder = 0;      // off any canvas: higher lies on top; among equals, the one enabled last
    std::shared_ptr<Material> material; // how it is shaded; none: plain (copies share it)

    // Whether a pointer at `pixel` (from the screen's bottom-left corner) falls on this graphic's
    // area, at the world's screen size (Input).
    virtual bool ContainsScreenPoint(glm::vec2 pixel) const;
    // Whether a ray cast at `pixel` hits it: a raycast target whose area contains the point, whose
    // canvas (if any) is enabled, not let through by a CanvasGroup nor clipped away by a RectMask.
    bool RaycastHits(glm::vec2 pixel) const;

    // Appends what it draws, in its rectangle's space; a plain Graphic draws nothing.
    virtual void AddQuads(UiQuadWriter& writer) const;

protected:
    void OnEnable() override;  // joins the EventSystem; subclasses call it when they override
    void OnDisable() override; // leaves it
};

} // namespace engine
