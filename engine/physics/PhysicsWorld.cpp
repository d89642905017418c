/*
 * Finds the nearest hit in two passes: world bounds pick and order the candidates, then exact
 * casts run with the best distance so far as their limit. The list holds plain pointers, so a
 * collider must be removed before it is destroyed. Casts share m_candidates, so two on the same
 * world must not overlap.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"

#include <algorithm>
#include <memory>

namespace engine {

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (auto* existing = world.GetSubsystem<PhysicsWorld>()) return *existing;
    return world.AddSubsystem(std::make_unique<PhysicsWorld>());
}

void PhysicsWorld::Add(Collider& collider) {
    m_colliders.push_back(&collider);
    m_candidates.reserve(m_colliders.size()); // now rather than during a cast
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(m_colliders, &collider);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    m_candidates.clear();
    for (Collider* collider : m_colliders) {
        float entry = 0;
        if (collider->WorldBounds().IntersectRay(ray.origin, ray.direction, maxDistance, entry))
            m_candidates.push_back({entry, collider});
    }
    std::sort(m_candidates.begin(), m_candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.entry < b.entry; });

    bool found = false;
    float best = maxDistance;
    for (const Candidate& candidate : m_candidates) {
        // With a best hit at 4, bounds entered at 5 end the search, but bounds entered at 3 may
        // still hold a hit at 3.5.
        if (found && candidate.entry > best) break; // this and every later one start beyond the best hit
        RaycastHit candidateHit;
        if (!candidate.collider->Raycast(ray, best, candidateHit)) continue;
        // On equal distances the candidate tested first stays.
        if (found && candidateHit.distance >= best) continue;
        found = true;
        best = candidateHit.distance;
        hit = candidateHit;
        hit.collider = candidate.collider;
        hit.object = &candidate.collider->GetObject();
    }
    return found;
}

} // namespace engine
