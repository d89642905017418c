#pragma once
// An axis-aligned box: the bounds of a mesh or of a collider in world space.

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    void Encapsulate(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The box around this box after `transform` (its eight corners transformed).
    Bounds Transformed(const glm::mat4& transform) const;
    // Distance along the ray to the box's entry (0 when the origin is inside); false when missed
    // within maxDistance. `direction` need not be normalised; distances are in its units.
    bool IntersectRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      float& distance) const;
};

} // namespace engine
