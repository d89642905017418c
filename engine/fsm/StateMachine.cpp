#include "engine/fsm/StateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/fsm/State.h"

#include <utility>

namespace engine {

bool StateMachine::ChangeState(std::string_view name) {
    Object* target = FindState(name);
    if (!target) {
        Log::Warning("state machine \"" + GetObject().Name() + "\" has no state \"" + std::string(name) +
                     "\"; it stays in \"" + std::string(CurrentStateName()) + "\"");
        return false;
    }
    Object* previous = m_current.Get();
    if (target == previous) return false;
    // Set first, so that an entry or exit action that changes state again is the one that counts.
    m_current = target;
    if (previous) previous->SetActive(false);
    target->SetActive(true);
    return true;
}

Object* StateMachine::CurrentState() const {
    return m_current.Get();
}

std::string_view StateMachine::CurrentStateName() const {
    const Object* current = m_current.Get();
    return current ? std::string_view(current->Name()) : std::string_view();
}

void StateMachine::RemapReferences(const CloneMap& map) {
    m_current = map.Remap(m_current);
}

void StateMachine::OnCreate() {
    Object& self = GetObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i)
        if (IsState(self.Child(i))) self.Child(i).SetActive(false);
    m_current = nullptr;
}

void StateMachine::OnEnable() {
    if (std::exchange(m_returnPending, false)) ChangeState(defaultState);
}

void StateMachine::OnDisable() {
    // Hiding the object hides the active state child with it; the default state is chosen when the
    // machine is enabled again, since the children are still being switched off at this point.
    m_returnPending = returnToDefaultOnDisable;
}

void StateMachine::OnStart() {
    if (!m_current) ChangeState(defaultState);
}

Object* StateMachine::FindState(std::string_view name) const {
    const Object& self = GetObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i)
        if (self.Child(i).Name() == name && IsState(self.Child(i))) return &self.Child(i);
    return nullptr;
}

bool StateMachine::IsState(const Object& child) {
    return child.GetComponent<State>() != nullptr;
}

} // namespace engine
