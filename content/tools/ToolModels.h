#pragma once
// The five tools' models. Each is built under a "tip" object, in tip space: the working end at the
// origin pointing along +Z (into the mouth), the body reaching back toward the viewer and down to
// the right, out of the close-up view, the way a right hand holds it.

#include "engine/core/Object.h"

#include <glm/gtc/quaternion.hpp>

namespace content {

void BuildSprayModel(engine::Object& tip);        // an air-water syringe: nozzle, head, two buttons, grip
void BuildFillingPenModel(engine::Object& tip);   // a curing light: white pen, bent light guide, blue tip
void BuildCutterModel(engine::Object& tip);       // a handpiece with a gold bur
void BuildEngravingPenModel(engine::Object& tip); // a slim purple pen with a diamond point

// The extraction forceps. The jaws hang from "ClawPivot" (at the tip at rest), each turning about its
// hinge on its X axis; the body "Pince" is turned by `bodyRotation` (its forward is the pulling
// direction) while its handles still look as the other tools do.
struct ClampParts {
    engine::Object* clawPivot = nullptr;
    engine::Object* upperJaw = nullptr; // "ClawPivot/JawUpper" below the tip
    engine::Object* lowerJaw = nullptr; // "ClawPivot/JawLower"
    engine::Object* body = nullptr;
};
ClampParts BuildClampModel(engine::Object& tip, const glm::quat& bodyRotation);

} // namespace content
