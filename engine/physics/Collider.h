#pragma once
// The base of everything a ray cast can hit. Enabled colliders on active objects take part.

#include "engine/core/Component.h"
#include "engine/graphics/Bounds.h"

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Object;

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f}; // normalised
};

struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    glm::vec3 point{0.f};        // world space
    glm::vec3 normal{0.f};       // world space, of the face hit
    float distance = 0;          // along the ray, world units
    glm::vec2 textureCoord{0.f}; // interpolated from the mesh (mesh colliders; zero otherwise)
    int triangleIndex = -1;      // first index of the triangle in the mesh's full triangle list
};

class Collider : public Component {
public:
    // The first hit of this collider within maxDistance; false when missed.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    virtual Bounds WorldBounds() const = 0;

protected:
    void OnEnable() override;  // joins the world's physics
    void OnDisable() override; // leaves it
};

} // namespace engine
