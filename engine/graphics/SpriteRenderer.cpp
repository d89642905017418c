/*
 * Computes a sprite's quad from its size and its object's transform.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

std::array<glm::vec3, 4> SpriteRenderer::WorldCorners() const {
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    const glm::vec2 half = size * 0.5f;
    // The fourth component is 1 so that the matrix's translation applies; with 0 the quad would
    // stay at the origin.
    const auto corner = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.f, 1.f)); };
    return {corner(-half.x, -half.y), corner(half.x, -half.y), corner(half.x, half.y),
            corner(-half.x, half.y)};
}

} // namespace engine
