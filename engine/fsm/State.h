#pragma once
// A state of a StateMachine: a component on one of the machine object's direct children. Its
// OnEnable is the state's entry action, its OnDisable the exit action, its OnUpdate the per-frame step.

#include "engine/core/Cloneable.h"
#include "engine/fsm/StateMachine.h"

#include <string_view>

namespace engine {

class State : public Cloneable<State> {
public:
    StateMachine* Machine() const; // the machine on the parent object; none without one
    template <class M>
    M* MachineAs() const {
        return dynamic_cast<M*>(Machine());
    }

    // Asks the machine to change state (see StateMachine::ChangeState); false without a machine (logged).
    bool ChangeState(std::string_view name) const;
};

} // namespace engine
