#pragma once
// The screens' idle motions: endless spins (the busy indicator, the rays behind a reward) and the
// animator controllers of the client banners and the miniature.

#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace content {

// Turns `transform` around z without end, `degreesPerSecond` counter-clockwise (negative: clockwise).
engine::Tween Spin(engine::World& world, engine::Transform& transform, float degreesPerSecond);

// One looping state, "Pulse": the object breathes between scale 1 and 1.07.
std::shared_ptr<const engine::AnimatorController> MakePulseController();
// "Shown" (default: pops in from nothing) and "Hidden" (shrinks away), entered from any state by
// the trigger "hide".
std::shared_ptr<const engine::AnimatorController> MakeMiniatureController();
// At rest until the trigger "Bounce", which (again and again) squashes and springs the object back.
std::shared_ptr<const engine::AnimatorController> MakeBounceController();

} // namespace content
