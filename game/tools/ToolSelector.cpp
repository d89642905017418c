/*
 * Swaps the visible tool under cover of an animation. ChangeTool stores the wanted activity,
 * releases the position constraint and sets a trigger; the animation's events then call back to
 * show the stored tool and to restore the constraint. Because m_nextActivity is read only at the
 * swap, a later ChangeTool before that event wins.
 */
#include "game/tools/ToolSelector.h"

#include "engine/core/Object.h"
#include "game/tools/InputManager.h"

namespace Tandor {

namespace {

void ShowWhen(const engine::Ref<engine::Object>& tool, bool shown) {
    if (tool) tool->SetActive(shown);
}

engine::Transform* TransformOf(const engine::Ref<engine::Object>& tool) {
    return tool ? &tool->GetTransform() : nullptr;
}

} // namespace

engine::Transform* ToolSelector::RepairTool() const {
    return TransformOf(m_repairingTool);
}

engine::Transform* ToolSelector::CuttingTool() const {
    return TransformOf(m_cutter);
}

void ToolSelector::SetConstraintActive(bool active) const {
    if (m_positionConstraint) m_positionConstraint->constraintActive = active;
}

void ToolSelector::ChangeTool(Activity activity) {
    m_nextActivity = activity;
    SetConstraintActive(false);
    if (activity == Activity::End) {
        if (m_animator) {
            m_animator->SetBool("Shake", false);
            m_animator->SetTrigger("End");
        }
    } else if (activity == Activity::None) {
        // Putting the tool away needs no animation event: everything is hidden at once, and the
        // constraint stays off until an EndSwitch.
        ReallyChangeTool();
    } else if (m_animator) {
        m_animator->SetTrigger("Switch");
    }
}

void ToolSelector::SwitchWhenOutOfScreen() {
    ReallyChangeTool();
}

void ToolSelector::EndSwitch() {
    SetConstraintActive(true);
}

void ToolSelector::ReallyChangeTool() {
    // Each tool is compared with the one stored activity, so at most one activity's tool is shown,
    // and None or End hides them all.
    ShowWhen(m_cleaningSpray, m_nextActivity == Activity::Cleaning);
    ShowWhen(m_repairingTool, m_nextActivity == Activity::Repairing);
    ShowWhen(m_cutter, m_nextActivity == Activity::Cutting);
    ShowWhen(m_removerTool, m_nextActivity == Activity::Removing);
    ShowWhen(m_EngravingTool, m_nextActivity == Activity::Engraving);
    if (m_animator && m_nextActivity != Activity::End)
        m_animator->SetBool("Shake", m_nextActivity != Activity::None);
    m_isAnimationPlaying = m_nextActivity != Activity::None;
}

void ToolSelector::OnUpdate() {
    // The first touch after a swap ends the shaking; the flag keeps later frames from setting the
    // animator again.
    if (!m_isAnimationPlaying || !InputControllers::InputManager::isMoving()) return;
    m_isAnimationPlaying = false;
    if (m_animator) m_animator->SetBool("Shake", false);
}

void ToolSelector::OnAnimationEvent(std::string_view function) {
    // These strings must match the function names carried by the animation events; other names are
    // ignored.
    if (function == "SwitchWhenOutOfScreen")
        SwitchWhenOutOfScreen();
    else if (function == "EndSwitch")
        EndSwitch();
}

void ToolSelector::RemapReferences(const engine::CloneMap& map) {
    m_animator = map.Remap(m_animator);
    m_cleaningSpray = map.Remap(m_cleaningSpray);
    m_repairingTool = map.Remap(m_repairingTool);
    m_cutter = map.Remap(m_cutter);
    m_removerTool = map.Remap(m_removerTool);
    m_EngravingTool = map.Remap(m_EngravingTool);
    m_positionConstraint = map.Remap(m_positionConstraint);
}

} // namespace Tandor
