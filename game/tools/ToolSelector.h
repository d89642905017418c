#pragma once
// Shows the tool of the current activity on the tool rig and hides the others. A change is animated
// by the rig's animator: trigger "Switch" takes the rig out of view, where the animation calls
// SwitchWhenOutOfScreen to exchange the tools, and EndSwitch when the rig is back. The new tool then
// shakes (bool "Shake") until the first frame with a finger down on the play area. The tools and the
// animator may be missing from a scene; each is skipped then.

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/gameplay/Activity.h"

#include <string_view>

namespace Tandor {

class ToolSelector : public engine::Cloneable<ToolSelector>, public engine::AnimationEventReceiver {
public:
    // Scene references.
    engine::Ref<engine::Animator> m_animator; // trigger "Switch", trigger "End", bool "Shake"
    engine::Ref<engine::Object> m_cleaningSpray;
    engine::Ref<engine::Object> m_repairingTool;
    engine::Ref<engine::Object> m_cutter;
    engine::Ref<engine::Object> m_removerTool;
    engine::Ref<engine::Object> m_EngravingTool;
    engine::Ref<engine::PositionConstraint> m_positionConstraint; // off during a swap

    engine::Transform* RepairTool() const;  // the filling tool's transform; none without the tool
    engine::Transform* CuttingTool() const; // the cutter's transform; none without the tool

    // Asks for the tool of `activity`: at once for None (no tool), by the "End" animation for End,
    // by the switch animation otherwise. The latest request wins the next swap.
    void ChangeTool(Activity activity);
    void SwitchWhenOutOfScreen(); // animation event: the rig is out of view, exchange the tools
    void EndSwitch();             // animation event: the switch is over, follow the constraint again

    void OnAnimationEvent(std::string_view function) override; // the two events above, by name
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnUpdate() override; // a finger down stops the shake

private:
    void ReallyChangeTool();
    void SetConstraintActive(bool active) const;

    bool m_isAnimationPlaying = false; // the shake runs and no finger has stopped it yet
    Activity m_nextActivity = Activity::None;
};

} // namespace Tandor
