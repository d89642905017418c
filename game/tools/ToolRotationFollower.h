#pragma once
// Turns its object about its vertical axis after the tool: each frame the yaw closes 8 % of the gap
// to half the tool's accumulated yaw (a per-frame smoothing, not a per-second one).

#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace Tandor {

namespace Tools {
class ToolController;
} // namespace Tools

class ToolRotationFollower : public engine::Cloneable<ToolRotationFollower> {
public:
    engine::Ref<Tools::ToolController> m_toolToFollow; // scene reference

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnStart() override;  // a missing tool is reported once
    void OnUpdate() override; // holds still without a tool

private:
    static constexpr float kFollowFactor = 0.5f; // share of the tool's yaw to reach
    static constexpr float kSmoothing = 0.08f;   // share of the gap closed per frame

    float m_destinationRotationY = 0; // degrees
};

} // namespace Tandor
