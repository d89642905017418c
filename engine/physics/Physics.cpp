/*
 * Turns a direction of any length into the unit ray PhysicsWorld expects; a world that has no
 * PhysicsWorld yet is a miss.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {

bool Physics::Raycast(World& world, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      RaycastHit& hit) {
    hit = RaycastHit{};
    const float length = glm::length(direction);
    // Negated so that a NaN length is turned away too.
    if (!(length > 0.f) || !std::isfinite(length)) return false;
    auto* physics = world.GetSubsystem<PhysicsWorld>();
    return physics && physics->Raycast(Ray{origin, direction / length}, maxDistance, hit);
}

} // namespace engine
