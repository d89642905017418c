#pragma once
// An axis-aligned rectangle: a bottom-left corner and a size, y up. The UI uses it in canvas units
// (RectTransform::Rect) and in screen pixels (ScreenRect).

#include <glm/vec2.hpp>

namespace engine {

struct Rect {
    glm::vec2 position{0.f}; // the bottom-left corner
    glm::vec2 size{0.f};

    glm::vec2 Min() const { return position; }
    glm::vec2 Max() const { return position + size; }
    glm::vec2 Center() const { return position + size * 0.5f; }
    bool Contains(glm::vec2 point) const;       // left and bottom edges inside, right and top outside
    Rect Intersection(const Rect& other) const; // empty (zero size) when they do not overlap

    friend bool operator==(const Rect&, const Rect&) = default;
};

using ScreenRect = Rect; // pixels from the screen's bottom-left corner

} // namespace engine
