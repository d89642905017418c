#pragma once
// The colliders of a world that ray casts test: the enabled colliders of active objects, which
// join and leave by themselves. Made on first use.

#include "engine/core/Subsystem.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

class World;

class PhysicsWorld : public Subsystem {
public:
    PhysicsWorld() : Subsystem(SubsystemRank::Physics) {}
    static PhysicsWorld& Of(World& world); // the world's physics, added on first use

    void Add(Collider& collider);
    void Remove(Collider& collider); // a collider not in the list is ignored
    const std::vector<Collider*>& Colliders() const { return m_colliders; }

    // The nearest hit within maxDistance (ray.direction normalised). Only colliders whose world
    // bounds the ray enters before the best hit so far are tested exactly, nearest bounds first.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);

private:
    struct Candidate {
        float entry; // distance at which the ray enters the collider's bounds
        Collider* collider;
    };

    std::vector<Collider*> m_colliders;
    std::vector<Candidate> m_candidates; // reused by every cast, so casting allocates nothing
};

} // namespace engine
