#pragma once
// Plays an AnimatorController on its object: triggers and booleans move between states, the state's
// clip poses the object and its children, and the clip's events call the object's receivers.
// Animators advance after the per-frame steps, with scaled time.

#include "engine/animation/AnimatorController.h"
#include "engine/core/Cloneable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator : public Cloneable<Animator> {
public:
    std::shared_ptr<const AnimatorController> controller;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Jumps to `state` at `normalizedTime` (0 = start, 1 = end) at once; unknown states are logged.
    void Play(const std::string& state, float normalizedTime = 0);

    const std::string& CurrentState() const { return m_state; }
    float NormalizedTime() const; // time in the state / clip length (beyond 1 for a looped clip)
    bool IsInState(const std::string& state) const { return m_state == state; }

    void Advance(float deltaTime); // the animation system's step

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(const std::string& state, float time);
    void ApplyPose() const;
    void FireEvents(float from, float to);
    bool TryTransitions();
    std::size_t FindTrigger(const std::string& name) const; // m_triggerCount when not set

    std::string m_state;
    float m_time = 0; // seconds in the current state
    // The triggers set and not yet consumed are the first m_triggerCount; the others keep their
    // room for the next ones, so that setting a trigger stops allocating.
    std::vector<std::string> m_triggers;
    std::size_t m_triggerCount = 0;
    std::map<std::string, bool> m_booleans;
    bool m_started = false;
};

} // namespace engine
