/*
 * Passes a component's requests on to its object and world, and keeps two records the frame passes
 * rely on: the enabled flag and the steps the component lacks.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const {
    return m_object->GetTransform();
}
World& Component::GetWorld() const {
    return m_object->GetWorld();
}
const Time& Component::GetTime() const {
    return GetWorld().GetTime();
}

void Component::OnFixedUpdate() {
    HasNo(kFixedUpdate);
}
void Component::OnUpdate() {
    HasNo(kUpdate);
}
void Component::OnLateUpdate() {
    HasNo(kLateUpdate);
}
// Reached when a step's base version runs. The bits add up: a component with neither OnUpdate nor
// OnLateUpdate ends with 4 | 8 = 12 in its dispatch slot.
void Component::HasNo(Step step) {
    GetWorld().m_dispatch[m_slot].lacks |= step;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before OnCreate, or once destruction has begun, only the flag changes and the world is not
    // told.
    if (!m_created || m_destroyed) return;
    if (enabled && m_object->ActiveInHierarchy()) GetWorld().Enable(*this);
    if (!enabled) GetWorld().Disable(*this);
}

CoroutineId Component::StartCoroutine(Coroutine coroutine) {
    if (!m_object->ActiveInHierarchy() || m_destroyed) {
        Log::Warning("a sequence cannot start on the hidden object \"" + m_object->Name() + "\"");
        return {};
    }
    return GetWorld().Coroutines().Start(this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineId id) {
    GetWorld().Coroutines().Stop(id);
}
void Component::StopAllCoroutines() {
    GetWorld().Coroutines().StopAllOf(this);
}

} // namespace engine
