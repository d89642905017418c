#pragma once
// Where a UI object lies on the screen: the map from its own rectangle (canvas units, origin at the
// rectangle's bottom-left corner, y up) to screen pixels. Used by the toolkit's layout, hit testing
// and draw list; components read it through RectTransform.
//
// The chain starts at the topmost Canvas above the object (its rectangle is the whole screen in
// canvas units, scaled by its scale factor), or at the screen itself (1 pixel per unit) when there
// is none. Each object below is placed in its parent's rectangle by its RectTransform (an object
// without one fills its parent), then offset by its Transform's local position (x, y, canvas
// units) and rotated and scaled by its local rotation and scale around its pivot.

#include "engine/ui/Rect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <optional>

namespace engine {

class Canvas;
class Object;
class World;

struct UiSpace {
    glm::mat4 toScreen{1.f}; // own rectangle space -> pixels (z is dropped)
    glm::vec2 size{0.f};     // the rectangle, canvas units
    float scaleFactor = 1;   // pixels per canvas unit of the root canvas, before any Transform scale

    glm::vec2 ToScreen(glm::vec2 local) const;
    std::array<glm::vec2, 4> ScreenCorners() const; // bottom-left, bottom-right, top-right, top-left
    Rect ScreenBounds() const;                      // the pixel bounds of the corners
    bool Contains(glm::vec2 pixel) const;           // inside the transformed rectangle
    // The point of the rectangle's own space on that pixel; none when the map squashes it flat.
    std::optional<glm::vec2> FromScreen(glm::vec2 pixel) const;
};

// The world's screen size in pixels, as its Input knows it.
glm::vec2 ScreenSizeOf(World& world);
// The space of a root canvas's object on a screen of that many pixels.
UiSpace CanvasUiSpace(const Canvas& canvas, glm::vec2 screenPixels);
// One step down: the space of `child` inside its parent's `parent` space.
UiSpace ChildUiSpace(const UiSpace& parent, const Object& child);
// The space of any object, walking up to its root canvas (or the screen).
UiSpace UiSpaceOf(const Object& object, glm::vec2 screenPixels);

} // namespace engine
