/*
 * Looks a state up by exact name; the first match in list order wins.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

const AnimatorState* AnimatorController::Find(const std::string& name) const {
    for (const auto& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

} // namespace engine
