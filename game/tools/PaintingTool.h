#pragma once
// The common machine of the tools that paint while switched on (the spray and the engraving tool):
// states "Idle", "Activating" and "Activated". A press starts the count-down, holding past it
// switches the tool on, a release switches it off at once. While on, the gameplay controller paints
// and the tool's gum-hit detector works. The count-down runs on the physics-step clock, so it is
// measured in whole physics steps and compared strictly.

#include "engine/core/Cloneable.h"
#include "engine/fsm/State.h"
#include "engine/fsm/StateMachine.h"
#include "game/gameplay/HitGums.h"

namespace Tandor::Tools {

class PaintingTool : public engine::Cloneable<PaintingTool, engine::StateMachine> {
public:
    PaintingTool() { defaultState = "Idle"; }

    float m_activationCoolDown = 2; // seconds held before the tool switches on

protected:
    void OnCreate() override; // the gum-hit detector of the tool object starts off
};

// Waits for a press of the primary pointer, anywhere on the screen.
class PaintingTool_Idle : public engine::Cloneable<PaintingTool_Idle, engine::State> {
protected:
    void OnUpdate() override;
};

// Counts down while the pointer is held; a release (or no finger at all) goes back to "Idle".
class PaintingTool_Activating : public engine::Cloneable<PaintingTool_Activating, engine::State> {
public:
    float m_enterTime = 0;          // physics-step clock at entry, seconds
    float m_activationCoolDown = 2; // taken from the machine at creation

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

// The tool is on: the gameplay controller paints and m_hitGums works until the release.
class PaintingTool_Activated : public engine::Cloneable<PaintingTool_Activated, engine::State> {
public:
    engine::Ref<HitGums> m_hitGums; // scene setting

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

} // namespace Tandor::Tools
