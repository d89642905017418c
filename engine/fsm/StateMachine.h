#pragma once
// A finite-state machine on an object whose direct children carrying a State component are its
// states, addressed by the child's name; other children (an effect, a model) are left alone. At most one
// state child is shown at a time: changing state hides the current child (its components' OnDisable is the
// exit action) and shows the target (their OnEnable is the entry action), so per-frame steps run only for the
// active state. At creation every state child is hidden and the default state is entered at the machine's
// first frame, so build the state children before the machine is created (a scene load or a prefab does).
// Hiding the machine's object exits the active state with it; with returnToDefaultOnDisable the
// machine is in its default state again when it is shown.

#include "engine/core/Cloneable.h"

#include <string>
#include <string_view>

namespace engine {

class StateMachine : public Cloneable<StateMachine> {
public:
    std::string defaultState;             // the name of the state child entered first
    bool returnToDefaultOnDisable = true; // a machine shown again starts in its default state

    // Changes to the state child named `name`; true when the state changed. The current state is
    // not entered again, and a name that is no child cancels the change (logged).
    bool ChangeState(std::string_view name);
    Object* CurrentState() const;              // none before the first change
    std::string_view CurrentStateName() const; // empty before the first change

    void RemapReferences(const CloneMap& map) override;

protected:
    // Subclasses that override these call them first.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Object* FindState(std::string_view name) const;
    static bool IsState(const Object& child); // carries a State; other children are left alone

    Ref<Object> m_current;
    bool m_returnPending = false; // disabled since the last entry: the default state is due
};

} // namespace engine
