/*
 * Evaluates a single track, relying on its keys being in time order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

glm::vec3 AnimationClip::Sample(const TransformTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return glm::vec3(0.f);
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const auto& k) { return k.first > time; });
    // The two returns above leave only times strictly inside the keys, so `next` exists and has a
    // key before it.
    const auto& [t0, v0] = *(next - 1);
    const auto& [t1, v1] = *next;
    float t = (time - t0) / (t1 - t0);
    // For example, t = 0.25 becomes 0.15625.
    t = t * t * (3 - 2 * t); // ease in and out between keys, like default tangents
    return v0 + (v1 - v0) * t;
}

} // namespace engine
