#pragma once
// What a UI handler learns about one pointer event.

#include <glm/vec2.hpp>

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.f};      // pixels from the screen's bottom-left corner
    glm::vec2 delta{0.f};         // movement since this pointer's previous event, pixels
    glm::vec2 pressPosition{0.f}; // where the pointer went down
    bool dragging = false;        // it moved the drag threshold away from its press onto a drag handler
};

} // namespace engine
