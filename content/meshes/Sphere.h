#pragma once
// Balls and ellipsoids: eyes, nose, ears, tongue and the inside of the mouth.

#include "engine/graphics/Mesh.h"

#include <glm/vec3.hpp>

#include <memory>

namespace content {

enum class Facing { Outside, Inside }; // Inside: seen from within, like the walls of the mouth

// An ellipsoid with these radii around the origin, poles on Y; uv runs around from -Z (u) and from
// the bottom pole to the top (v), with a seam of doubled vertices at the back.
std::shared_ptr<engine::Mesh> BuildSphere(glm::vec3 radii, int rings = 16, int segments = 24,
                                          Facing facing = Facing::Outside);

// A ball whose uv is a front projection along its +Z axis: a round picture centred on (0.5, 0.5)
// covers the +Z half, reading unmirrored to a viewer that the ball's +Z faces.
std::shared_ptr<engine::Mesh> BuildEyeball(float radius);

} // namespace content
