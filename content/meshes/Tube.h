#pragma once
// A tube swept along a path: the lips around the mouth, the gums along the rows of teeth.

#include "engine/graphics/Mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace content {

struct TubePoint {
    glm::vec3 position{0.f};
    glm::vec3 up{0.f, 1.f, 0.f}; // the cross-section's first axis leans this way
    glm::vec2 radii{0.01f};      // cross-section half sizes: along `up`, and sideways
};

// An elliptical tube through the path's points (at least two). A closed path joins its last point
// to its first; an open one stays open at its ends unless their radii are 0. uv: u along the path,
// v around the cross-section.
std::shared_ptr<engine::Mesh> BuildTube(const std::vector<TubePoint>& path, bool closed, int sides = 16);

} // namespace content
