#pragma once
// Draws a textured quad in the object's local XY plane, centred on the object (brush marks, the
// pain mark); both of its sides are drawn.

#include "engine/core/Cloneable.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Texture2D.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    std::shared_ptr<Texture2D> sprite; // none draws nothing
    Color color{1, 1, 1, 1};           // multiplies the sprite's pixels
    int sortingOrder = 0;              // higher draws later (on top) among sprites
    glm::vec2 size{1.f, 1.f};          // in local units, before the object's scale

    // The quad's corners in world space: bottom-left, bottom-right, top-right, top-left, matching
    // the sprite's texture coordinates (0,0), (1,0), (1,1), (0,1).
    std::array<glm::vec3, 4> WorldCorners() const;
};

} // namespace engine
