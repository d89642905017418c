/*
 * Clips the ray, taken into local space, against the box's three pairs of faces; the latest entry
 * or the earliest exit is the hit. LocalBox gives Raycast and WorldBounds the same box, so the
 * bounds agree with the exact test. `hit` is written only after every test has passed.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

#include <limits>
#include <utility>

namespace engine {

Bounds BoxCollider::LocalBox() const {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    return Bounds{center - half, center + half};
}

Bounds BoxCollider::WorldBounds() const {
    return LocalBox().Transformed(GetTransform().LocalToWorld());
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const glm::mat4 toLocal = GetTransform().WorldToLocal();
    const glm::mat3 toLocalLinear(toLocal);
    // As for mesh colliders, the ray parameter stays a distance in world units.
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.f));
    const glm::vec3 direction = toLocalLinear * ray.direction;
    const Bounds box = LocalBox();

    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    int exitAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces, so there is nothing to divide by: the origin must
        // already lie between them.
        if (direction[axis] == 0.f) {
            if (!(origin[axis] >= box.min[axis] && origin[axis] <= box.max[axis])) return false;
            continue;
        }
        float t0 = (box.min[axis] - origin[axis]) / direction[axis];
        float t1 = (box.max[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > entry) {
            entry = t0;
            entryAxis = axis;
        }
        if (t1 < exit) {
            exit = t1;
            exitAxis = axis;
        }
    }
    if (!(entry <= exit)) return false;

    const bool fromOutside = entry >= 0.f;
    // For a unit cube round the origin, a ray from x = -2 along +x has entry 1.5 and exit 2.5: it
    // hits at 1.5, normal -x. From the centre entry is -0.5, so exit 0.5 is taken, normal +x.
    const float distance = fromOutside ? entry : exit;
    const int axis = fromOutside ? entryAxis : exitAxis;
    // axis is still -1 when the local direction is zero on every axis.
    if (axis < 0 || !(distance >= 0.f && distance <= maxDistance)) return false;

    // The entry face looks against the ray, the exit face along it.
    glm::vec3 normal(0.f);
    normal[axis] = (direction[axis] > 0.f) == fromOutside ? -1.f : 1.f;
    hit.point = ray.origin + ray.direction * distance;
    hit.distance = distance;
    hit.normal = glm::normalize(glm::transpose(toLocalLinear) * normal);
    hit.textureCoord = glm::vec2(0.f);
    hit.barycentricCoordinate = glm::vec3(0.f);
    hit.triangleIndex = -1;
    return true;
}

} // namespace engine
