/*
 * Tweens the rotation as a quaternion, with the end converted from degrees once at creation. The
 * getter and setter capture a plain pointer, and the target pairs it with the transform's object.
 */
#include "engine/tween/RotateTweens.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Tween DOLocalRotate(World& world, Transform& transform, glm::vec3 eulerDegrees, float duration) {
    Transform* t = &transform;
    const glm::quat end(glm::radians(eulerDegrees)); // the same convention as SetLocalEulerAngles
    return Tweens::To<glm::quat>(
        world, [t] { return t->localRotation; }, [t](glm::quat q) { t->localRotation = q; }, end, duration,
        TweenTarget(t, transform.GetObject()));
}

} // namespace engine
