#pragma once
// Tweens of transforms. The transform is each tween's target: Tweens::Kill(world, &transform) stops
// them, and they stop silently when its object is destroyed.

#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace engine {

class Transform;
class World;

// Shakes the local position around where it is at the first play and brings it back there at the
// end. `vibrato` shakes per second (at least one over the duration); each shake heads roughly
// opposite to the previous one, turned by up to `randomness` degrees (0..180); an offset never
// exceeds `strength` on any axis. `snapping` rounds positions to whole units; `fadeOut` lowers the
// shakes' strength evenly toward the end. Linear unless eased otherwise.
Tween DOShakePosition(World& world, Transform& transform, float duration, glm::vec3 strength, int vibrato,
                      float randomness, bool snapping, bool fadeOut);

} // namespace engine
