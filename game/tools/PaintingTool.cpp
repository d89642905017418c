#include "game/tools/PaintingTool.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/gameplay/GameManager.h"

namespace Tandor::Tools {

namespace {

// The physics-step clock: the time the latest physics step began.
float StepClock(const engine::Component& component) {
    return static_cast<float>(component.GetTime().fixedTime);
}

// The primary pointer came up this frame, or is not down at all: a tap pressed and released within
// one frame must not leave the count-down running without a finger.
bool Released(engine::World& world) {
    const engine::Input& input = engine::Input::Of(world);
    return input.GetPointerUp() || !input.GetPointer();
}

void SetPainting(bool painting) {
    if (GameManager* game = Singleton<GameManager>::Instance()) game->isPainting(painting);
}

} // namespace

void PaintingTool::OnCreate() {
    StateMachine::OnCreate();
    if (auto* gums = GetObject().GetComponent<HitGums>()) gums->SetEnabled(false);
}

void PaintingTool_Idle::OnUpdate() {
    if (engine::Input::Of(GetWorld()).GetPointerDown()) ChangeState("Activating");
}

void PaintingTool_Activating::OnCreate() {
    if (const auto* tool = MachineAs<PaintingTool>()) m_activationCoolDown = tool->m_activationCoolDown;
}

void PaintingTool_Activating::OnEnable() {
    m_enterTime = StepClock(*this);
}

void PaintingTool_Activating::OnUpdate() {
    if (Released(GetWorld()))
        ChangeState("Idle");
    else if (StepClock(*this) - m_enterTime > m_activationCoolDown)
        ChangeState("Activated");
}

void PaintingTool_Activated::RemapReferences(const engine::CloneMap& map) {
    m_hitGums = map.Remap(m_hitGums);
}

void PaintingTool_Activated::OnEnable() {
    SetPainting(true);
    if (m_hitGums) m_hitGums->SetEnabled(true);
}

void PaintingTool_Activated::OnDisable() {
    SetPainting(false);
    if (m_hitGums) m_hitGums->SetEnabled(false);
}

void PaintingTool_Activated::OnUpdate() {
    if (Released(GetWorld())) ChangeState("Idle");
}

} // namespace Tandor::Tools
