#pragma once
// A clip: keyframed transform tracks of the animated object and its children, and events at times.

#include <glm/vec3.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct TransformTrack {
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale };
    std::string path{}; // child path from the animator's object ("" for the object itself)
    Property property = Property::LocalPosition;
    std::vector<std::pair<float, glm::vec3>> keys; // (seconds, value), in time order; eased in and out
};

struct AnimationEvent {
    float time = 0;         // seconds into the clip
    std::string function{}; // handed to the AnimationEventReceiver components of the animator's object
};

struct AnimationClip {
    std::string name{};
    float length = 1; // seconds
    bool loop = false;
    std::vector<TransformTrack> tracks;
    std::vector<AnimationEvent> events;

    // The track's value at `time` (clamped to the keys), smoothly interpolated between keys.
    static glm::vec3 Sample(const TransformTrack& track, float time);
};

} // namespace engine
