#pragma once
// A UI element that takes part in pointer ray casting: while enabled on an active object it is
// registered with the world's EventSystem, which sends pointer events to the topmost graphic under
// the pointer. For now a graphic lies on a rectangle in screen pixels, or over the whole screen;
// a canvas-placed graphic will answer ContainsScreenPoint from its rectangle transform instead.

#include "engine/core/Cloneable.h"

#include <glm/vec2.hpp>

namespace engine {

struct ScreenRect {
    glm::vec2 position{0.f}; // the bottom-left corner, pixels from the screen's bottom-left corner
    glm::vec2 size{0.f};     // pixels

    bool Contains(glm::vec2 point) const; // left and bottom edges inside, right and top outside
};

class Graphic : public Cloneable<Graphic> {
public:
    bool raycastTarget = true; // false lets the pointer through to what lies below
    bool fullScreen = false;   // covers the whole screen, whatever its size; screenRect is ignored
    ScreenRect screenRect{};
    int sortingOrder = 0; // higher lies on top; among equals, the one enabled last

    // Whether a pointer at `pixel` (from the screen's bottom-left corner) falls on this graphic.
    virtual bool ContainsScreenPoint(glm::vec2 pixel) const;

protected:
    void OnEnable() override;  // joins the EventSystem; subclasses call it when they override
    void OnDisable() override; // leaves it
};

} // namespace engine
