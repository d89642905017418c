/*
 * Looks the machine up on the direct parent at every call and caches nothing, so a state moved
 * under another machine's object sends its requests to that one.
 */
#include "engine/fsm/State.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

StateMachine* State::Machine() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<StateMachine>() : nullptr;
}

bool State::ChangeState(std::string_view name) const {
    StateMachine* machine = Machine();
    if (!machine) {
        Log::Warning("state \"" + GetObject().Name() + "\" has no state machine on its parent");
        return false;
    }
    return machine->ChangeState(name);
}

} // namespace engine
