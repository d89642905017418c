#pragma once
// Tweens of transforms. The transform is each tween's target: Tweens::Kill(world, &transform) stops
// them, and they stop silently when its object is destroyed. Start values are read at the first play.

#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace engine {

class Transform;
class World;

Tween DOScale(World& world, Transform& transform, glm::vec3 end, float duration); // the local scale
Tween DOScale(World& world, Transform& transform, float end, float duration);     // (end, end, end)
Tween DOLocalMove(World& world, Transform& transform, glm::vec3 end, float duration);
Tween DOLocalMoveX(World& world, Transform& transform, float endX, float duration); // other axes untouched
Tween DOLocalMoveY(World& world, Transform& transform, float endY, float duration);
Tween DOMove(World& world, Transform& transform, glm::vec3 worldEnd, float duration); // world position

// Punches the local scale by `punch` and springs back: `vibrato` swings per second (at least one over
// the duration), the first toward start + punch, each later one smaller and opposite, the opposite
// ones shortened by `elasticity` (0 none past the start, 1 as far as the swing before). Ends exactly on
// the start scale. Linear unless eased otherwise.
Tween DOPunchScale(World& world, Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);
Tween DOPunchPosition(World& world, Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1); // the same on the local position

// Shakes the local position around where it is at the first play and brings it back there at the
// end. `vibrato` shakes per second (at least one over the duration); each shake heads roughly
// opposite to the previous one, turned by up to `randomness` degrees (0..180); an offset never
// exceeds `strength` on any axis. `snapping` rounds positions to whole units; `fadeOut` lowers the
// shakes' strength evenly toward the end. Linear unless eased otherwise.
Tween DOShakePosition(World& world, Transform& transform, float duration, glm::vec3 strength, int vibrato,
                      float randomness, bool snapping, bool fadeOut);

} // namespace engine
