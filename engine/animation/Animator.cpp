/*
 * Runs a controller's state machine on one object. Each Advance takes at most one transition,
 * moves the state's time on, fires the clip events that step crossed and then writes the pose.
 * Triggers wait in m_triggers until a transition consumes them or they are reset, while booleans
 * keep their value. Play goes around the transitions: it enters a state and poses the object at
 * once, and an event receiver may call it in the middle of a step.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animator::OnEnable() {
    AnimationSystem::Of(GetWorld()).Add(*this);
    if (controller) // room for every trigger of the controller at once
        m_triggers.reserve(static_cast<std::size_t>(
            std::count_if(controller->transitions.begin(), controller->transitions.end(),
                          [](const auto& t) { return !t.trigger.empty(); })));
}
void Animator::OnDisable() {
    AnimationSystem::Of(GetWorld()).Remove(*this);
}

std::size_t Animator::FindTrigger(const std::string& name) const {
    // Only the first m_triggerCount names count as set; those behind them are spent strings kept
    // for their storage.
    const auto set = m_triggers.begin() + static_cast<std::ptrdiff_t>(m_triggerCount);
    return static_cast<std::size_t>(std::find(m_triggers.begin(), set, name) - m_triggers.begin());
}

void Animator::SetTrigger(const std::string& name) {
    // A trigger set twice before it is consumed counts once.
    if (FindTrigger(name) < m_triggerCount) return;
    if (m_triggerCount == m_triggers.size())
        m_triggers.push_back(name);
    else
        m_triggers[m_triggerCount] = name;
    ++m_triggerCount;
}

void Animator::ResetTrigger(const std::string& name) {
    const std::size_t at = FindTrigger(name);
    if (at == m_triggerCount) return;
    // Swaps the name with the last set one and shortens the range: clearing a in {a, b, c} leaves
    // {c, b} set, with a's string kept behind them.
    std::swap(m_triggers[at], m_triggers[--m_triggerCount]);
}
void Animator::SetBool(const std::string& name, bool value) {
    m_booleans[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = m_booleans.find(name);
    return it != m_booleans.end() && it->second;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorState* found = controller ? controller->Find(state) : nullptr;
    if (!found) {
        Log::Warning("animator of \"" + GetObject().Name() + "\" has no state \"" + state + "\"");
        return;
    }
    const float length = found->clip ? found->clip->length : 0.f;
    Enter(state, normalizedTime * length);
    // Without this the next Advance would enter the default state over the one just played.
    m_started = true;
    ApplyPose();
}

float Animator::NormalizedTime() const {
    const AnimatorState* state = controller ? controller->Find(m_state) : nullptr;
    if (!state || !state->clip || state->clip->length <= 0) return 1;
    return m_time / state->clip->length;
}

void Animator::Enter(const std::string& state, float time) {
    m_state = state;
    m_time = time;
}

bool Animator::TryTransitions() {
    const AnimatorState* current = controller->Find(m_state);
    // A state without a clip counts as finished at once, so an onExit transition can leave it on
    // the next step.
    const bool finished = current && (!current->clip || m_time >= current->clip->length);
    for (const auto& t : controller->transitions) {
        if (!t.from.empty() && t.from != m_state) continue;
        // This skips only transitions without a trigger; a triggered one may restart the state it
        // leads to, as the bounce controller needs.
        if (t.from.empty() && t.to == m_state && t.trigger.empty())
            continue; // "any state" never re-enters itself
        if (!t.trigger.empty() && FindTrigger(t.trigger) == m_triggerCount) continue;
        // A boolean that was never set reads as false, so it satisfies whenTrue = false.
        if (!t.boolean.empty() && GetBool(t.boolean) != t.whenTrue) continue;
        if (t.onExit && !finished) continue;
        // A transition with no condition at all never fires.
        if (t.trigger.empty() && t.boolean.empty() && !t.onExit) continue;
        // Consumed only once all the conditions hold; a trigger whose boolean or onExit test fails
        // stays set for a later step.
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        Enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::Advance(float deltaTime) {
    if (!controller) return;
    if (!m_started) {
        Enter(controller->defaultState, 0);
        m_started = true;
    }
    TryTransitions();
    const AnimatorState* state = controller->Find(m_state);
    if (!state) return;
    const float before = m_time;
    m_time += deltaTime * state->speed;
    if (state->clip) {
        FireEvents(before, m_time);
        // A clip that does not loop holds at its end: 0.44 s plus a step of 0.02 s in a 0.45 s
        // clip gives 0.45. Taking the larger of length and `before` keeps a time already past the
        // end from jumping back.
        if (!state->clip->loop) m_time = std::min(m_time, std::max(state->clip->length, before));
    }
    ApplyPose();
}

// Calls the events whose time lies in (from, to], looping over a looped clip's end.
void Animator::FireEvents(float from, float to) {
    // A copy, since a receiver may change m_state during the loop and the check below compares
    // against the old name.
    const std::string state = m_state;
    const AnimatorState* current = controller->Find(state);
    const AnimationClip& clip = *current->clip;
    if (clip.events.empty() || to <= from) return;
    const float length = clip.length > 0 ? clip.length : 1.f;
    // A looped state's time is not wrapped, so a step may span cycles: in a 1.2 s clip, going from
    // 1.1 to 1.3 covers cycles 0 and 1, and an event at 0.05 is due at 1.25 and fires.
    const double firstCycle = clip.loop ? std::floor(from / length) : 0;
    const double lastCycle = clip.loop ? std::floor(to / length) : 0;
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const auto& e : clip.events) {
            const float at = static_cast<float>(cycle * length) + e.time;
            // The interval leaves out its start, so an event at time 0 needs its own case on the
            // step that begins there.
            const bool crossed = (from == 0 && at == 0 && cycle == 0) ? true : (at > from && at <= to);
            if (!crossed) continue;
            for (auto* receiver : GetObject().GetComponents<AnimationEventReceiver>())
                receiver->OnAnimationEvent(e.function);
            if (m_state != state) return; // an event changed the state: the rest belongs to the old one
        }
    }
}

void Animator::ApplyPose() const {
    const AnimatorState* state = controller ? controller->Find(m_state) : nullptr;
    // With no clip nothing is written, and the object keeps its last pose.
    if (!state || !state->clip) return;
    const AnimationClip& clip = *state->clip;
    float time = m_time;
    if (clip.loop && clip.length > 0) time = std::fmod(m_time, clip.length);
    for (const auto& track : clip.tracks) {
        Object* target = track.path.empty() ? &GetObject() : GetObject().FindChild(track.path);
        if (!target) continue;
        Transform& t = target->GetTransform();
        const glm::vec3 value = AnimationClip::Sample(track, time);
        switch (track.property) {
        case TransformTrack::Property::LocalPosition:
            t.localPosition = value;
            break;
        case TransformTrack::Property::LocalEulerAngles:
            t.SetLocalEulerAngles(value);
            break;
        case TransformTrack::Property::LocalScale:
            t.localScale = value;
            break;
        }
    }
}

} // namespace engine
