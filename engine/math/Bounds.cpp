/*
 * Re-boxes a box after a matrix and clips a ray against it, one axis at a time, keeping the
 * stretch of the ray that lies between the faces of the axes tested so far.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <limits>

namespace engine {

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    Bounds result;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                              (corner & 4) ? max.z : min.z);
        const glm::vec3 world = glm::vec3(transform * glm::vec4(local, 1.f));
        // The first corner replaces the default box, which would otherwise pull the origin into
        // the result.
        if (corner == 0)
            result = Bounds{world, world};
        else
            result.Encapsulate(world);
    }
    return result;
}

bool Bounds::IntersectRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          float& distance) const {
    float near = 0.f;
    float far = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this axis's faces: dividing would be meaningless, so the origin must already
        // lie between them.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - origin[axis]) / direction[axis];
        float t1 = (max[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    distance = near;
    return true;
}

} // namespace engine
