/*
 * Lists a collider with its world's physics while enabled; disabling only looks the subsystem up,
 * never creating one.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
    PhysicsWorld::Of(GetWorld()).Add(*this);
}

void Collider::OnDisable() {
    if (auto* physics = GetWorld().GetSubsystem<PhysicsWorld>()) physics->Remove(*this);
}

} // namespace engine
