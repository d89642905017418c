/*
 * Eases this object's yaw toward half of the followed tool's accumulated yaw, keeping its own
 * angle between frames.
 */
#include "game/tools/ToolRotationFollower.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/tools/ToolController.h"

namespace Tandor {

void ToolRotationFollower::RemapReferences(const engine::CloneMap& map) {
    m_toolToFollow = map.Remap(m_toolToFollow);
}

void ToolRotationFollower::OnStart() {
    if (!m_toolToFollow)
        engine::Log::Warning("ToolRotationFollower on \"" + GetObject().Name() + "\" has no tool to follow");
}

void ToolRotationFollower::OnUpdate() {
    const Tools::ToolController* tool = m_toolToFollow.Get();
    if (!tool) return;
    const float target = tool->rotationY() * kFollowFactor;
    // For a tool yaw of 0.04 the target is 0.02: the first frame reaches 0.0016, the second about
    // 0.0031.
    m_destinationRotationY += (target - m_destinationRotationY) * kSmoothing;
    GetTransform().SetLocalEulerAngles({0.f, m_destinationRotationY, 0.f});
}

} // namespace Tandor
