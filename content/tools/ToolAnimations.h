#pragma once
// The animator controllers of the tool rig, the clamp and the extraction hint. Track paths are
// child paths from the animator's object.

#include "engine/animation/AnimatorController.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace content {

// On the rig (with the ToolSelector beside it): "Switch" moves `mover` by `outOfView` and back,
// calling "SwitchWhenOutOfScreen" when it is away and "EndSwitch" when it is back; trigger "End"
// takes it away for good and calls "SwitchWhenOutOfScreen" there, and a "Switch" from there brings
// it straight back. While the bool "Shake"
// holds, `shaker` rolls about its +Z (the tools' ray axis, so the aim stays put) and bobs.
std::shared_ptr<const engine::AnimatorController>
MakeRigAnimator(const std::string& mover, const std::string& shaker, glm::vec3 outOfView);

// On the clamp: triggers "Close" and "Open" turn the two jaws about their X axes, `upperJaw` up and
// `lowerJaw` down when open.
std::shared_ptr<const engine::AnimatorController> MakeClampAnimator(const std::string& upperJaw,
                                                                    const std::string& lowerJaw);
inline constexpr float kJawOpenDegrees = 16;
inline constexpr float kJawClosedDegrees = 3;

// On the extraction hint: triggers "MoveUp" and "MoveDown" slide `arrow` up or down over `travel`
// in a loop, pointing that way; "Complete" pops it away.
std::shared_ptr<const engine::AnimatorController> MakeHintAnimator(const std::string& arrow, float travel);

} // namespace content
