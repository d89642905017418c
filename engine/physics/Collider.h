#pragma once
// The base of everything a ray cast can hit. Enabled colliders on active objects take part: they
// join the world's PhysicsWorld when enabled and leave it when disabled (a subclass overriding
// OnEnable or OnDisable calls these first).

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Object;

struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    glm::vec3 point{0.f};        // world space
    glm::vec3 normal{0.f};       // world space, unit, of the face hit (by its winding, not turned to the ray)
    float distance = 0;          // along the ray, world units
    glm::vec2 textureCoord{0.f}; // interpolated from the mesh (mesh colliders; zero otherwise)
    glm::vec3 barycentricCoordinate{0.f}; // weights of the triangle's three vertices (mesh colliders)
    int triangleIndex = -1;               // first index of the triangle in the mesh's full triangle list
};

class Collider : public Component {
public:
    // The nearest hit of this collider within maxDistance (ray.direction normalised); false when
    // missed. Fills everything but `collider` and `object`, which the physics world sets.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    virtual Bounds WorldBounds() const = 0; // contains everything Raycast can hit

protected:
    void OnEnable() override;  // joins the world's physics
    void OnDisable() override; // leaves it
};

} // namespace engine
