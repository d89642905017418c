/*
 * Steps a damped spring, with one template serving both floats and 2D vectors through the Dot
 * overloads, and builds a facing rotation from three perpendicular axes.
 */
#include "engine/math/MathUtil.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Dot(float a, float b) {
    return a * b;
}
float Dot(const glm::vec2& a, const glm::vec2& b) {
    return glm::dot(a, b);
}

// The spring's exact decay over one step is exp(-omega * dt); the polynomial approximates it closely
// and stays cheap and stable for long steps.
template <class V>
V SmoothDampStep(const V& current, const V& target, V& velocity, float smoothTime, float deltaTime) {
    const float omega = 2.f / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V change = current - target;
    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    // With no time passed, decay is 1 and temp is 0, so this gives back current.
    V output = target + (change + temp) * decay;
    // Past the target: stop on it.
    if (Dot(target - current, output - target) > 0.f) {
        output = target;
        velocity = V(0.f);
    }
    return output;
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDampStep(current, target, velocity, smoothTime, deltaTime);
}

glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity, float smoothTime,
                     float deltaTime) {
    return SmoothDampStep(current, target, velocity, smoothTime, deltaTime);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 y = up;
    // A tiny cross product means that up is parallel to forward, or zero, and gives no sideways
    // axis. World Y stands in unless forward itself is nearly vertical, when Z does.
    if (glm::length(glm::cross(y, z)) < 1e-6f)
        y = std::abs(z.y) < 0.999f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    const glm::vec3 x = glm::normalize(glm::cross(y, z));
    // The second column is recomputed from the other two, so the axes stay perpendicular even when
    // up was slanted.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace engine
