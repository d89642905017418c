/*
 * Builds the patient as a tree of objects: body, neck and head under one root, and the face, eyes,
 * hair and mouth under the head, so that moving the head carries them all. Facial features are
 * placed by asking the head's shape for its surface, so they follow the skin if the shape changes.
 * The pointers the controller needs are gathered in PatientParts on the way. The animator sits on
 * the root because its clips find the children by path from there.
 */
#include "content/scene/PatientBuilder.h"

#include "content/meshes/HairMesh.h"
#include "content/meshes/HeadMesh.h"
#include "content/meshes/RoundedBox.h"
#include "content/meshes/Sphere.h"
#include "content/scene/PatientAnimator.h"
#include "content/scene/SceneLayout.h"
#include "engine/graphics/MeshFilter.h"

#include <glm/gtc/quaternion.hpp>

namespace content {

namespace {

using namespace layout;

// The mesh is taken by value, so a caller that passes a named pointer keeps its own reference and
// can use one mesh for several objects, as the ears, cheeks, brows and eyes do.
engine::MeshRenderer& AddMesh(engine::Object& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material, glm::vec3 position) {
    engine::Object& object = parent.CreateChild(name);
    object.GetTransform().localPosition = position;
    object.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterials = {std::move(material)};
    return renderer;
}

// A point on the face at (x, y) of head space, `lift` out of the skin (negative: sunk into it).
glm::vec3 OnFace(const HeadShape& head, glm::vec2 xy, float lift) {
    const glm::vec3 surface = HeadFrontAt(head, xy);
    // The shift follows the skin's normal rather than an axis, so features toward the sides of the
    // head rise straight off the surface there.
    return surface + HeadNormalAt(head, surface) * lift;
}

// `side` is -1 for the left eye and 1 for the right and mirrors the eye's x position. The new
// constraint is returned through `look`, since the controller needs it as well as the renderer.
engine::MeshRenderer& AddEye(engine::Object& head, const char* name, const HeadShape& shape, float side,
                             std::shared_ptr<engine::Mesh> ball, const PatientMaterials& materials,
                             engine::Object& gaze, engine::LookAtConstraint*& look) {
    engine::MeshRenderer& eye =
        AddMesh(head, name, ball, materials.eye, OnFace(shape, {side * kEye.x, kEye.y}, -kEyeInset));
    // The ball's +Z carries the iris: at rest it looks out of the face, toward the viewer.
    eye.GetTransform().localRotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    // With `gaze` as the only source added here, at weight 1, the eye starts out following that
    // target alone.
    look = &eye.GetObject().AddComponent<engine::LookAtConstraint>();
    look->AddSource({&gaze, 1.f});
    return eye;
}

void AddFace(engine::Object& head, const HeadShape& shape, const PatientMaterials& materials) {
    // The face and lips meshes are built from the shape in head space, so they take no offset of
    // their own.
    AddMesh(head, "Face", BuildHead(shape), materials.face, {});
    AddMesh(head, "Lips", BuildLips(shape, kLipThickness), materials.lips, {});
    AddMesh(head, "Nose", BuildSphere({0.055f, 0.045f, 0.05f}), materials.face, OnFace(shape, kNose, 0.012f));
    const auto ear = BuildSphere({0.05f, 0.1f, 0.075f});
    const auto cheek = BuildSphere({0.065f, 0.04f, 0.015f});
    const auto brow = BuildSphere({0.07f, 0.017f, 0.02f});
    for (const float side : {-1.f, 1.f}) {
        const bool right = side > 0;
        // At 0.99 of the head's radius the ear's middle lies just inside its side, so no gap shows
        // between them.
        AddMesh(head, right ? "EarR" : "EarL", ear, materials.face,
                shape.centre + glm::vec3(side * shape.radii.x * 0.99f, 0.02f, 0.04f));
        AddMesh(head, right ? "BlushR" : "BlushL", cheek, materials.blush,
                OnFace(shape, {side * kBlush.x, kBlush.y}, 0.002f));
        auto& b = AddMesh(head, right ? "BrowR" : "BrowL", brow, materials.hair,
                          OnFace(shape, {side * kBrow.x, kBrow.y}, 0.004f));
        b.GetTransform().localRotation =
            glm::angleAxis(glm::radians(-side * 8.f), glm::vec3(0, 0, 1)); // raised outside
    }
}

} // namespace

PatientParts BuildPatient(engine::Scene& scene, engine::Object& gaze) {
    PatientParts parts;
    parts.materials = MakePatientMaterials();
    const PatientMaterials& materials = parts.materials;
    engine::Object& root = scene.CreateObject("Patient");
    parts.root = &root;

    parts.tShirt =
        &AddMesh(root, "Body", BuildRoundedBox(kBodyHalfSize, kBodyRounding), materials.tShirt, kBody);
    AddMesh(root, "Neck", BuildSphere({0.17f, 0.12f, 0.16f}), materials.face, kNeck);

    engine::Object& head = root.CreateChild("Head");
    // The head's origin is the point it turns about in the clips, so everything added under it
    // swings around this pivot.
    head.GetTransform().localPosition = kHeadPivot;
    const HeadShape shape = Head();
    AddFace(head, shape, materials);
    const auto ball = BuildEyeball(kEyeRadius);
    parts.eyeL = &AddEye(head, "EyeL", shape, -1.f, ball, materials, gaze, parts.lookL);
    parts.eyeR = &AddEye(head, "EyeR", shape, 1.f, ball, materials, gaze, parts.lookR);
    // Both styles are built and kept as objects rather than renderers, because they are switched
    // with SetActive.
    parts.hairBoy = &AddMesh(head, "HairBoy", BuildBoyHair(shape), materials.hair, {}).GetObject();
    parts.hairGirl = &AddMesh(head, "HairGirl", BuildGirlHair(shape), materials.hair, {}).GetObject();
    parts.hairGirl->SetActive(false); // one style at a time; each level load draws one
    parts.mouth = BuildMouth(head, materials);

    parts.animator = &root.AddComponent<engine::Animator>();
    // Must repeat the pose built above: the head at kHeadPivot, and scales of one because AddMesh
    // sets none. If the head were moved there but not here, Idle would pull it back to the old
    // place.
    parts.animator->controller = MakePatientAnimator({kHeadPivot, glm::vec3(1.f), glm::vec3(1.f)});
    return parts;
}

} // namespace content
