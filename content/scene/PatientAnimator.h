#pragma once
// The patient's animator controller: "Idle" breathes and blinks in a loop, "Win" is a happy nod,
// "Hurt" a quick flinch with the eyes squeezed shut. The triggers "Idle", "Win" and "Hurt" reach
// their state from any state; Win and Hurt go back to Idle when they end.

#include "engine/animation/AnimatorController.h"

#include <glm/vec3.hpp>

#include <memory>

namespace content {

// The rest pose the clips move around. The clips animate the children "Head", "Body",
// "Head/EyeL" and "Head/EyeR" of the animator's object; the head's rest rotation is none.
struct PatientRestPose {
    glm::vec3 head{0.f}; // local position
    glm::vec3 bodyScale{1.f};
    glm::vec3 eyeScale{1.f};
};

std::shared_ptr<const engine::AnimatorController> MakePatientAnimator(const PatientRestPose& rest);

} // namespace content
