/*
 * Runs a tooth extraction as a cycle of states that share the tooth through the machine's
 * LastTouchedTeeth. Idle's ray pick writes it, SnapTooth closes the claw at its position,
 * RemoveTooth copies it on entry and moves it with the drag, and Opening marks it replaced.
 * SnapTooth switches the rig's motion off and Opening switches it on again, so in between the drag
 * drives the pull instead of the rig. Each state looks up the machine in OnCreate and tolerates
 * its absence.
 */
#include "game/tools/RemovingTool.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "engine/tween/RotateTweens.h"
#include "game/app/ApplicationManager.h"
#include "game/tools/InputManager.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Tandor::Tools {

using InputControllers::InputManager;

namespace {

// The isInitialized test comes first so that datas() is not read before the application manager is
// up; until then there is no vibration.
void Vibrate(engine::World& world, engine::Haptics::Impact impact) {
    if (ApplicationManager::isInitialized() && ApplicationManager::datas().isVibrationActive())
        world.GetPlatform().GetHaptics().Play(impact);
}

void SetMotion(const engine::Ref<ToolController>& controller, bool on) {
    if (controller) controller->SetEnabled(on);
}

} // namespace

// RemovingTool

void RemovingTool::RemapReferences(const engine::CloneMap& map) {
    StateMachine::RemapReferences(map);
    m_toolController = map.Remap(m_toolController);
    LastTouchedTeeth = map.Remap(LastTouchedTeeth);
}

// Between SnapTooth's entry and the end of Opening the rig's motion is off, and a machine disabled
// in that span would not reach the line in Opening that restores it.
void RemovingTool::OnDisable() {
    StateMachine::OnDisable();
    SetMotion(m_toolController, true);
}

// RemoverTool_Idle

void RemoverTool_Idle::RemapReferences(const engine::CloneMap& map) {
    m_clawPivot = map.Remap(m_clawPivot);
    m_toolPivot = map.Remap(m_toolPivot);
    m_rayOrigin = map.Remap(m_rayOrigin);
    m_removerTool = map.Remap(m_removerTool);
}

void RemoverTool_Idle::OnCreate() {
    m_removerTool = MachineAs<RemovingTool>();
}

void RemoverTool_Idle::OnUpdate() {
    // Each strict comparison is paired with the current orientation, so only a crossing starts a
    // turn. With a threshold of 0, going from 0.01 to -0.01 turns the jaws once; staying at -0.01,
    // or resting exactly on 0, starts nothing.
    if (m_toolPivot) {
        const float height = m_toolPivot->GetTransform().localPosition.y;
        if (height < m_rotationPosition && m_isUpward)
            Turn(false);
        else if (height > m_rotationPosition && !m_isUpward)
            Turn(true);
    }
    // The pick must stay last: it writes LastTouchedTeeth when it succeeds, so it may run only
    // when the state change is sure to follow.
    if (!m_isRotating && InputManager::isMoving() && TouchTeethToRemove()) ChangeState("SnapTooth");
}

void RemoverTool_Idle::Turn(bool upward) {
    m_isUpward = upward;
    // Without a pivot the orientation is still recorded, but m_isRotating stays false, because no
    // tween would clear it and picking would be blocked for good.
    if (!m_clawPivot) return;
    m_isRotating = true;
    const glm::vec3 angles(0, 0, upward ? 0 : 180);
    engine::DOLocalRotate(GetWorld(), m_clawPivot->GetTransform(), angles, kTurnDuration)
        .OnComplete([self = engine::Ref<RemoverTool_Idle>(this)] {
            if (self) self->m_isRotating = false;
        });
}

bool RemoverTool_Idle::TouchTeethToRemove() {
    if (!m_rayOrigin || !m_removerTool) return false;
    const engine::Transform& origin = m_rayOrigin->GetTransform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(GetWorld(), origin.Position(), origin.Forward(), kRayLength, hit))
        return false;
    const auto* collider = dynamic_cast<const engine::MeshCollider*>(hit.collider);
    if (!collider || !collider->sharedMesh || !hit.object->CompareTag(m_tag)) return false;
    Teeth* tooth = hit.object->GetComponent<Teeth>();
    // The tooth taken last is refused even when it is not marked replaced, so a clamp still
    // pointing at it does not grab it again.
    if (!tooth || tooth == m_removerTool->LastTouchedTeeth.Get() || !tooth->HaveRemoving() ||
        tooth->IsReplaced())
        return false;
    m_removerTool->LastTouchedTeeth = tooth;
    return true;
}

// RemoverTool_SnapTooth

void RemoverTool_SnapTooth::RemapReferences(const engine::CloneMap& map) {
    m_toolController = map.Remap(m_toolController);
    m_clawPivot = map.Remap(m_clawPivot);
    m_pince = map.Remap(m_pince);
    m_animator = map.Remap(m_animator);
    m_removerTool = map.Remap(m_removerTool);
}

void RemoverTool_SnapTooth::OnCreate() {
    m_removerTool = MachineAs<RemovingTool>();
}

void RemoverTool_SnapTooth::OnEnable() {
    SetMotion(m_toolController, false);
    const Teeth* tooth = m_removerTool ? m_removerTool->LastTouchedTeeth.Get() : nullptr;
    if (m_clawPivot && tooth) {
        engine::Transform& claw = m_clawPivot->GetTransform();
        // The claw sits slightly along the clamp's forward axis from the tooth: with forward (0,
        // 0, 1) and a tooth at z 2, it goes to z 2.05.
        const glm::vec3 grip = m_pince ? m_pince->GetTransform().Forward() * kGrip : glm::vec3(0.f);
        claw.SetPosition(tooth->GetTransform().Position() + grip);
    }
    Vibrate(GetWorld(), engine::Haptics::Impact::Light);
    m_closing.Start(GetTime(), kCloseTime);
    if (m_animator) m_animator->SetTrigger("Close");
}

void RemoverTool_SnapTooth::OnLateUpdate() {
    // The timer alone decides when the clamp counts as closed; the animator is not asked, so a
    // longer or shorter "Close" clip does not move this transition.
    if (!m_closing.Over(GetTime())) return;
    Vibrate(GetWorld(), engine::Haptics::Impact::Medium);
    ChangeState("RemoveTooth");
}

// RemoverTool_RemoveTooth

void RemoverTool_RemoveTooth::RemapReferences(const engine::CloneMap& map) {
    m_clawPivot = map.Remap(m_clawPivot);
    m_pince = map.Remap(m_pince);
    m_tutoAnimator = map.Remap(m_tutoAnimator);
    m_removerToolFSF = map.Remap(m_removerToolFSF);
    m_LastTouchedTeeth = map.Remap(m_LastTouchedTeeth);
}

void RemoverTool_RemoveTooth::OnCreate() {
    m_removerToolFSF = MachineAs<RemovingTool>();
}

void RemoverTool_RemoveTooth::OnEnable() {
    // The state object serves every cycle, so progress and both flags are reset on entry. The
    // start positions are read here because SnapTooth has by now placed the claw on the tooth.
    m_linearInterpolation = 0;
    if (m_tutoAnimator) m_tutoAnimator->GetObject().SetActive(true);
    m_newTooth = false;
    m_isAnimated = false;
    m_LastTouchedTeeth = m_removerToolFSF ? m_removerToolFSF->LastTouchedTeeth : nullptr;
    if (m_clawPivot) m_defaultToolPosition = m_clawPivot->GetTransform().Position();
    const Teeth* tooth = m_LastTouchedTeeth.Get();
    if (tooth) m_defaultToothPosition = tooth->GetTransform().Position();
    const bool upper = tooth && tooth->IsTopTeeth();
    // The sign makes a pull away from the gum positive. For an upper tooth, a downward drag of
    // -0.5 gives 0.1 * -1 * -0.5 = +0.05 progress.
    m_direction = upper ? -1.f : 1.f;
    Hint(upper ? "MoveDown" : "MoveUp");
}

void RemoverTool_RemoveTooth::OnDisable() {
    if (m_tutoAnimator) m_tutoAnimator->GetObject().SetActive(false);
}

void RemoverTool_RemoveTooth::OnUpdate() {
    const float frameTime = GetTime().deltaTime;
    float& progress = m_linearInterpolation;

    // Drag against the resistance of a tooth still held by the gum.
    if (InputManager::isMoving()) progress += m_sensivity * m_direction * InputManager::moveDelta().y;
    // The default resistance is negative, so it draws the tooth back: -0.01 * 0.02 s takes 0.0002
    // off per frame. It ends once the tooth is loose or replaced.
    if (!m_isAnimated && !m_newTooth && progress < m_distanceWithResistance) {
        progress += m_resistance * frameTime;
        if (InputManager::isMoving()) Vibrate(GetWorld(), engine::Haptics::Impact::Light);
    }
    // Clamping gives exact end values, which the test for 0 below relies on. The self-motion at
    // the end of this method runs after it and may overshoot until the next frame.
    progress = std::clamp(progress, 0.f, 1.f);

    // The target is a point measured from the world origin, not from the start positions.
    const glm::vec3 target =
        m_pince ? m_pince->GetTransform().Forward() * m_distanceForRemoving : glm::vec3(0.f);
    if (m_clawPivot)
        m_clawPivot->GetTransform().SetPosition(glm::mix(m_defaultToolPosition, target, progress));
    Teeth* tooth = m_LastTouchedTeeth.Get();
    // Claw and tooth share target and progress but keep their own starts, so the gap between them
    // shrinks as they go: a grip of 0.05 is 0.025 at progress 0.5.
    if (tooth) tooth->GetTransform().SetPosition(glm::mix(m_defaultToothPosition, target, progress));

    // A replaced tooth can only finish here, at 0; the other branch is closed to it, so pushing it
    // home cannot make it come loose again.
    if (m_newTooth) {
        if (progress <= 0) {
            Hint("Complete");
            ChangeState("Opening");
        }
    } else if (progress > m_distanceBeforeAnimation && !m_isAnimated) {
        Hint("Complete");
        m_isAnimated = true;
    }

    if (!m_isAnimated) return;
    // With frames of 0.02 s each step is 0.06. From 0.88 the tooth reaches 0.94, passes 0.9 and
    // turns white; m_newTooth then stays set until the next entry, so the following frame steps
    // back to 0.88.
    if (progress < 1 && !m_newTooth)
        progress += frameTime * kSelfSpeed;
    else
        progress -= frameTime * kSelfSpeed;
    if (progress > kReplacedAt) {
        if (tooth && tooth->material()) tooth->material()->color(engine::Color(1, 1, 1, 1));
        m_newTooth = true;
    }
    // On the way back, a step from 0.12 to 0.06 falls below 0.1 and ends the self-motion. The
    // player has to push the rest, so the hint points opposite to the one given on entry.
    if (progress < m_distanceBeforeAnimation) {
        Hint(tooth && tooth->IsTopTeeth() ? "MoveUp" : "MoveDown");
        m_isAnimated = false;
    }
}

void RemoverTool_RemoveTooth::Hint(const char* trigger) const {
    if (m_tutoAnimator) m_tutoAnimator->SetTrigger(trigger);
}

// RemoverTool_Opening

void RemoverTool_Opening::RemapReferences(const engine::CloneMap& map) {
    m_toolController = map.Remap(m_toolController);
    m_clawPivot = map.Remap(m_clawPivot);
    m_animator = map.Remap(m_animator);
    m_removerTool = map.Remap(m_removerTool);
}

void RemoverTool_Opening::OnCreate() {
    m_removerTool = MachineAs<RemovingTool>();
}

void RemoverTool_Opening::OnEnable() {
    if (m_animator) m_animator->SetTrigger("Open");
    Vibrate(GetWorld(), engine::Haptics::Impact::Medium);
    m_opening.Start(GetTime(), kOpenTime);
}

void RemoverTool_Opening::OnLateUpdate() {
    if (!m_opening.Over(GetTime())) return;
    // SnapTooth and RemoveTooth moved the claw in world space; zero puts it back at its parent's
    // origin before the rig moves again.
    if (m_clawPivot) m_clawPivot->GetTransform().localPosition = glm::vec3(0.f);
    SetMotion(m_toolController, true);
    // Marked before the change to "Idle", whose pick refuses replaced teeth.
    if (m_removerTool && m_removerTool->LastTouchedTeeth) m_removerTool->LastTouchedTeeth->IsReplaced(true);
    ChangeState("Idle");
}

} // namespace Tandor::Tools
