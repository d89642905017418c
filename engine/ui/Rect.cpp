/*
 * Point test and overlap for rectangles, both assuming sizes that are not negative.
 */
#include "engine/ui/Rect.h"

#include <glm/common.hpp>

namespace engine {

bool Rect::Contains(glm::vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
           point.y < position.y + size.y;
}

Rect Rect::Intersection(const Rect& other) const {
    const glm::vec2 low = glm::max(Min(), other.Min());
    // Raising `high` to `low` keeps the size from going negative.
    const glm::vec2 high = glm::max(low, glm::min(Max(), other.Max()));
    return {low, high - low};
}

} // namespace engine
