#pragma once
// A flat rectangle: the painting canvas's background.

#include "engine/graphics/Mesh.h"

#include <glm/vec2.hpp>

#include <memory>

namespace content {

// `size` across the XY plane around the origin, facing -Z (a camera looking along +Z sees it),
// uv 0..1 with u along +X and v along +Y.
std::shared_ptr<engine::Mesh> BuildQuad(glm::vec2 size);

} // namespace content
