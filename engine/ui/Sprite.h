#pragma once
// A picture for an Image: a texture and, for sliced drawing, the border that keeps its size
// while the middle stretches. Cheap to copy: the texture is shared.

#include "engine/graphics/Texture2D.h"

#include <glm/vec4.hpp>

#include <memory>

namespace engine {

struct Sprite {
    std::shared_ptr<Texture2D> texture; // none: an Image draws plain colour
    glm::vec4 border{0.f};              // texture pixels: left, bottom, right, top

    explicit operator bool() const { return texture != nullptr; }
};

} // namespace engine
