#pragma once
// Small maths shared by components: smoothing toward a goal and facing a direction.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// One step of a critically damped spring from `current` toward `target`, which it reaches in about
// `smoothTime` seconds (at least 0.0001) without overshooting it; `velocity` carries the motion from
// call to call. A step of no time returns `current`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity, float smoothTime,
                     float deltaTime);

// The rotation that turns +Z along `forward` with +Y as close to `up` as it can be; `forward` must
// not be zero. When the two are parallel another up is chosen.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0.f, 1.f, 0.f});

} // namespace engine
