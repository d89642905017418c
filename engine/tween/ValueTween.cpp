/*
 * Blends two values by a share that overshooting eases may push outside 0 to 1: from 10 to 20,
 * share 1.1 gives -1 + 22 = 21.
 */
#include "engine/tween/ValueTween.h"

namespace engine {

float Interpolate(float from, float to, float share) {
    return from * (1 - share) + to * share;
}

glm::vec2 Interpolate(const glm::vec2& from, const glm::vec2& to, float share) {
    return from * (1 - share) + to * share;
}

glm::vec3 Interpolate(const glm::vec3& from, const glm::vec3& to, float share) {
    return from * (1 - share) + to * share;
}

glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float share) {
    return glm::slerp(from, to, share);
}

Color Interpolate(const Color& from, const Color& to, float share) {
    // Alpha blends like the others, and an overshoot can push a channel past its end value.
    return {Interpolate(from.r, to.r, share), Interpolate(from.g, to.g, share),
            Interpolate(from.b, to.b, share), Interpolate(from.a, to.a, share)};
}

} // namespace engine
