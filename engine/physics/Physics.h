#pragma once
// Ray casts against the colliders of a world.

#include "engine/physics/Collider.h"

#include <glm/vec3.hpp>

namespace engine {

class World;

class Physics {
public:
    // The nearest hit within maxDistance (world units) among the enabled colliders of active
    // objects. `direction` is normalised here; a zero one hits nothing. `hit` is reset on a miss.
    static bool Raycast(World& world, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        RaycastHit& hit);
};

} // namespace engine
