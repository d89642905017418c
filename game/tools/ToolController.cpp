/*
 * Turns each frame's drag into a clamped tilt and a clamped local position, with the position at
 * creation as the reference for depth and for ResetPosition.
 */
#include "game/tools/ToolController.h"

#include "engine/core/Transform.h"
#include "game/tools/InputManager.h"

#include <glm/common.hpp>

namespace Tandor::Tools {

using InputControllers::InputManager;

void ToolController::OnCreate() {
    m_defaultPosition = GetTransform().localPosition;
}

void ToolController::ResetPosition() {
    GetTransform().localPosition = m_defaultPosition;
}

void ToolController::OnUpdate() {
    if (!InputManager::isMoving()) return;
    engine::Transform& transform = GetTransform();
    const glm::vec2 d = InputManager::moveDelta();

    m_eulerAngles += glm::vec3(d.y * m_sensibility, -d.x * m_sensibility, 0.f);
    // The stored angle itself is clamped, so dragging past a limit builds up nothing and a
    // reversed drag acts at once. At 0.12, a drag of 1 adds 0.05 and stops at 0.129.
    m_eulerAngles.x = glm::clamp(m_eulerAngles.x, m_clampRotationX.x, m_clampRotationX.y);
    m_eulerAngles.y = glm::clamp(m_eulerAngles.y, m_clampRotationY.x, m_clampRotationY.y);
    transform.SetLocalEulerAngles(m_eulerAngles);

    const glm::vec3 p = transform.localPosition;
    transform.localPosition = {glm::clamp(p.x + d.x * kHorizontalFactor, m_clampX.x, m_clampX.y),
                               glm::clamp(p.y + d.y * m_sensibility2, m_clampY.x, m_clampY.y),
                               m_defaultPosition.z};
}

} // namespace Tandor::Tools
