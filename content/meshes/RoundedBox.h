#pragma once
// A box with rounded edges and corners: the patient's T-shirt.

#include "engine/graphics/Mesh.h"

#include <glm/vec3.hpp>

#include <memory>

namespace content {

// A box of these half extents around the origin whose edges round off with `radius` (at most the
// smallest half extent). Each of the six faces maps the whole texture, the front (-Z) face upright
// with u along +X, so a print reads on the chest as it does on the texture.
std::shared_ptr<engine::Mesh> BuildRoundedBox(glm::vec3 halfExtents, float radius);

} // namespace content
