#pragma once
// Tweens of a transform's rotation. The transform is each tween's target: Tweens::Kill(world,
// &transform) stops them, and they stop silently when its object is destroyed.

#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace engine {

class Transform;
class World;

// Turns the local rotation the shortest way to the rotation of `eulerDegrees` (as
// Transform::SetLocalEulerAngles reads them) over `duration` seconds.
Tween DOLocalRotate(World& world, Transform& transform, glm::vec3 eulerDegrees, float duration);

} // namespace engine
