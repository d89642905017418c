#pragma once
// A collider made of a mesh's triangles, tested exactly by ray casts. Its bounds (the mesh bounds
// in world space) let a ray skip it cheaply.

#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace engine {

class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh; // none: the collider is never hit

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds() const override;
};

} // namespace engine
