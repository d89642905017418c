#pragma once
// The patient: T-shirt, neck and head with face, ears, nose, cheeks, brows, lips, two eyes that
// turn toward a target, the two hair styles and the mouth, with the animator that moves them.

#include "content/scene/MouthBuilder.h"
#include "content/scene/PatientMaterials.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/core/Scene.h"

namespace content {

struct PatientParts {
    engine::Object* root = nullptr;
    engine::Animator* animator = nullptr;
    engine::MeshRenderer* tShirt = nullptr;
    engine::MeshRenderer* eyeL = nullptr;
    engine::MeshRenderer* eyeR = nullptr;
    engine::LookAtConstraint* lookL = nullptr;
    engine::LookAtConstraint* lookR = nullptr;
    engine::Object* hairBoy = nullptr;
    engine::Object* hairGirl = nullptr;
    MouthParts mouth;
    PatientMaterials materials;
};

// A new root "Patient" in `scene`; the eyes watch `gaze` until the level run turns them elsewhere.
PatientParts BuildPatient(engine::Scene& scene, engine::Object& gaze);

} // namespace content
