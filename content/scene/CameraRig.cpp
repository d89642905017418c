/*
 * Each late update eases the object's transform toward a target chosen afresh, so a switch halfway
 * simply turns the glide around.
 */
#include "content/scene/CameraRig.h"

#include "engine/core/Time.h"

#include <cmath>

namespace content {

void CameraRig::OnCreate() {
    m_homePosition = GetTransform().Position();
    m_homeRotation = GetTransform().Rotation();
}

void CameraRig::OnLateUpdate() {
    const bool closeUp = m_closeUp && m_closeUp->ActiveInHierarchy();
    const glm::vec3 position = closeUp ? m_closeUp->GetTransform().Position() : m_homePosition;
    const glm::quat rotation = closeUp ? m_closeUp->GetTransform().Rotation() : m_homeRotation;
    const float dt = GetTime().deltaTime;
    // The share of the remaining way, independent of frame rate: at 0.15 s a 0.05 s frame covers 1
    // - e^(-1/3), about 28 %. A time of zero or less jumps at once.
    const float k = m_smoothTime > 0 ? 1.f - std::exp(-dt / m_smoothTime) : 1.f;
    engine::Transform& t = GetTransform();
    t.SetPosition(glm::mix(t.Position(), position, k));
    t.SetRotation(glm::slerp(t.Rotation(), rotation, k));
}

} // namespace content
