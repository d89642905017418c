#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <cmath>

namespace engine {

void Animator::OnEnable() {
    AnimationSystem::Of(GetWorld()).Add(*this);
}
void Animator::OnDisable() {
    AnimationSystem::Of(GetWorld()).Remove(*this);
}

void Animator::SetTrigger(const std::string& name) {
    m_triggers.insert(name);
}
void Animator::ResetTrigger(const std::string& name) {
    m_triggers.erase(name);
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
    const bool finished = current && (!current->clip || m_time >= current->clip->length);
    for (const auto& t : controller->transitions) {
        if (!t.from.empty() && t.from != m_state) continue;
        if (t.from.empty() && t.to == m_state && t.trigger.empty())
            continue; // "any state" never re-enters itself
        if (!t.trigger.empty() && !m_triggers.count(t.trigger)) continue;
        if (!t.boolean.empty() && GetBool(t.boolean) != t.whenTrue) continue;
        if (t.onExit && !finished) continue;
        if (t.trigger.empty() && t.boolean.empty() && !t.onExit) continue;
        if (!t.trigger.empty()) m_triggers.erase(t.trigger);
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
        if (!state->clip->loop) m_time = std::min(m_time, std::max(state->clip->length, before));
    }
    ApplyPose();
}

// Calls the events whose time lies in (from, to], looping over a looped clip's end.
void Animator::FireEvents(float from, float to) {
    const std::string state = m_state;
    const AnimatorState* current = controller->Find(state);
    const AnimationClip& clip = *current->clip;
    if (clip.events.empty() || to <= from) return;
    const float length = clip.length > 0 ? clip.length : 1.f;
    const double firstCycle = clip.loop ? std::floor(from / length) : 0;
    const double lastCycle = clip.loop ? std::floor(to / length) : 0;
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const auto& e : clip.events) {
            const float at = static_cast<float>(cycle * length) + e.time;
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
