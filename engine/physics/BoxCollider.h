#pragma once
// A box collider: an axis-aligned box in the object's local space. A ray starting inside the box
// hits it where it leaves (both faces count, as for mesh colliders). textureCoord stays zero.

#include "engine/core/Cloneable.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    glm::vec3 center{0.f}; // local
    glm::vec3 size{1.f};   // local; the sign of a component is ignored

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds() const override;

private:
    Bounds LocalBox() const;
};

} // namespace engine
