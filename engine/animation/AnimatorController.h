#pragma once
// The state machine an animator runs: named states each playing a clip, and transitions fired by
// triggers, booleans or the end of a state.

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string name{};
    std::shared_ptr<const AnimationClip> clip{}; // none: an empty state that holds still
    float speed = 1;
};

struct AnimatorTransition {
    std::string from{}; // a state name, or "" for any state
    std::string to{};
    std::string trigger{}; // fires when this trigger is set (consumed), if not empty
    std::string boolean{}; // fires while this boolean equals `whenTrue`, if not empty
    bool whenTrue = true;
    bool onExit = false; // fires when `from` has played once to its end
};

struct AnimatorController {
    std::string defaultState{};
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // checked in order; the first that holds fires

    const AnimatorState* Find(const std::string& name) const;
};

} // namespace engine
