#pragma once
// Implemented by components that an animation event may call: the animator hands each event's
// function name to every receiver on its object.

#include <string_view>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

} // namespace engine
