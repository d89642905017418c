#include "content/tools/ToolRig.h"

#include "content/tools/ToolAnimations.h"
#include "content/tools/ToolModels.h"
#include "content/tools/ToolReach.h"
#include "content/tools/ToolSprites.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/HitGums.h"
#include "game/tools/CleaningTool.h"
#include "game/tools/DragTresholdUtil.h"
#include "game/tools/EngravingTool.h"
#include "game/tools/InputManager.h"
#include "game/tools/RemovingTool.h"
#include "game/tools/SlideArea.h"
#include "game/tools/ToolController.h"
#include "game/tools/ToolRotationFollower.h"
#include "game/tools/ToolSelector.h"

#include <cmath>
#include <vector>

namespace content {

namespace {

using namespace Tandor::Tools;

// [SECTION] tuning

// A short hold tells a press that means to work from a tap on a button, without making the
// player wait.
constexpr float kActivationCoolDown = 0.3f;
// Where the rig goes while the tools are exchanged: down and to the right, out of the close-up.
constexpr glm::vec3 kOutOfView{0.25f, -1.0f, -0.1f};
// Below every UI element, so buttons still get their presses.
constexpr int kSlideAreaSortingOrder = -100;
// The pain mark shows where a working tool's ray meets the gums, a little ahead of its tip.
constexpr float kPainMarkAhead = 0.06f;
constexpr float kPainMarkSize = 0.07f;
// The extraction hint stands at the left corner of the mouth, away from the tools' handles, its
// arrow sliding this far.
constexpr float kHintBeside = 0.05f;
constexpr float kHintBefore = 0.25f; // in front of the lips
constexpr float kHintTravel = 0.12f;
constexpr glm::vec2 kHintArrowSize{0.1f, 0.13f};
// The lamp's pool of light, soft enough to leave the teeth's colours alone.
constexpr float kLightPoolSize = 0.34f;
constexpr float kLightPoolAlpha = 0.18f;

// Without a main camera: a close-up of the mouth, and a camera's default orthographic size.
constexpr float kDefaultViewHalfHeight = 0.7f;
constexpr float kDefaultDragHalfHeight = 5;

const glm::quat kTowardViewer = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));

// The turn that takes +Z onto the unit vector `to` (about +Y when it points straight back).
glm::quat TurnForwardTo(glm::vec3 to) {
    const glm::vec3 forward(0, 0, 1);
    const glm::vec3 axis = glm::cross(forward, to);
    const float sine = glm::length(axis);
    if (sine < 1e-5f) return glm::dot(forward, to) > 0 ? glm::quat(1, 0, 0, 0) : kTowardViewer;
    return glm::angleAxis(std::atan2(sine, glm::dot(forward, to)), axis / sine);
}

// [SECTION] reading the scene

const engine::Camera* FindMainCamera(const engine::Object& object) {
    if (object.CompareTag("MainCamera"))
        if (const auto* camera = object.GetComponent<engine::Camera>()) return camera;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (const engine::Camera* camera = FindMainCamera(object.Child(i))) return camera;
    return nullptr;
}

const engine::Camera* FindMainCamera(const engine::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (const engine::Camera* camera = FindMainCamera(scene.Root(i))) return camera;
    return nullptr;
}

MouthSpan MeasureSlots(const Tandor::GameManager& game) {
    std::vector<glm::vec3> slots;
    for (const auto& slot : game.m_teethParents)
        if (slot) slots.push_back(slot->GetTransform().Position());
    return MeasureMouth(std::move(slots));
}

// Half the height the play view spans at the teeth.
float ViewHalfHeight(const engine::Camera& camera, const engine::Object* closeUp, float teethZ) {
    if (camera.orthographic) return camera.orthographicSize;
    const glm::vec3 eye = (closeUp ? closeUp->GetTransform() : camera.GetTransform()).Position();
    return std::max(teethZ - eye.z, 0.1f) * std::tan(glm::radians(camera.fieldOfView) / 2);
}

// [SECTION] building blocks

engine::Object& Child(engine::Object& parent, const char* name, glm::vec3 position = glm::vec3(0.f)) {
    engine::Object& child = parent.CreateChild(name);
    child.GetTransform().localPosition = position;
    return child;
}

engine::SpriteRenderer& AddSprite(engine::Object& object, std::shared_ptr<engine::Texture2D> texture,
                                  glm::vec2 size, engine::Color colour = {1, 1, 1, 1}) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = std::move(texture);
    sprite.size = size;
    sprite.color = colour;
    return sprite;
}

// A tool object on the rig: at the pivot, so its +Z is the rig's ray axis, hidden until its
// activity; its working end is the child "Tip", `tipDistance` toward the viewer.
struct ToolObject {
    engine::Object* object;
    engine::Object* tip;
};

ToolObject AddTool(engine::Object& shaker, const char* name, float tipDistance) {
    engine::Object& tool = shaker.CreateChild(name);
    tool.SetActive(false);
    return {&tool, &Child(tool, "Tip", {0.f, 0.f, -tipDistance})};
}

// The working end's ray, along the tool's +Z.
engine::Object& AddRayOrigin(const ToolObject& tool) {
    return Child(*tool.tip, "RayOrigin");
}

// Moves a scene effect onto a tool's tip, spraying back toward the viewer.
void TakeAlong(const engine::Ref<engine::ParticleSystem>& effect, engine::Object& tip) {
    if (!effect) return;
    engine::Object& object = effect->GetObject();
    object.SetParent(&tip, false);
    object.GetTransform().localPosition = glm::vec3(0.f);
    object.GetTransform().localRotation = kTowardViewer;
}

engine::ParticleSystem::Definition SprayJet() {
    engine::ParticleSystem::Definition jet;
    jet.duration = 1;
    jet.playOnAwake = false;
    jet.startLifetime = {0.08f, 0.14f};
    jet.startSpeed = {0.5f, 0.8f};
    jet.startSize = {0.006f, 0.012f};
    jet.startColor = engine::Color(0.72f, 0.90f, 1.f, 0.85f);
    jet.rateOverTime = 220;
    jet.maxParticles = 60;
    jet.shapeAngle = 6;
    jet.shapeRadius = 0.002f;
    return jet;
}

// [SECTION] the tools

struct Shared {
    Tandor::GameManager& game;
    engine::Object& painMark; // template of the pain mark
    ToolController& controller;
    engine::Object& pivot; // ToolController's object
    const ToolReach& reach;
    engine::Animator& hint;
};

// The gum-hit detector of a painting tool, watching along its ray.
HitGums& AddGumHits(const Shared& shared, const ToolObject& tool, engine::Object& rayOrigin) {
    auto& gums = tool.object->AddComponent<HitGums>();
    gums.m_painProjector = &shared.painMark;
    gums.m_painProjectorOrigin = &Child(*tool.tip, "PainMarkSpot", {0.f, 0.f, kPainMarkAhead});
    gums.m_rayOrigin = &rayOrigin;
    gums.m_characterAnimator = shared.game.m_characterAnimator;
    return gums;
}

// The three states of a painting tool, then its machine (the states exist before it is created).
template <class Machine, class Activated>
Machine& AddPaintingStates(const ToolObject& tool, HitGums& gums) {
    tool.object->CreateChild("Idle").AddComponent<PaintingTool_Idle>();
    tool.object->CreateChild("Activating").AddComponent<PaintingTool_Activating>();
    tool.object->CreateChild("Activated").AddComponent<Activated>().m_hitGums = &gums;
    auto& machine = tool.object->AddComponent<Machine>();
    machine.m_activationCoolDown = kActivationCoolDown;
    return machine;
}

engine::Object& BuildSpray(const Shared& shared, engine::Object& shaker) {
    const ToolObject tool = AddTool(shaker, "CleaningSpray", shared.reach.tipDistance);
    BuildSprayModel(*tool.tip);
    engine::Object& ray = AddRayOrigin(tool);
    auto& jet = Child(*tool.tip, "Jet").AddComponent<engine::ParticleSystem>(SprayJet());
    HitGums& gums = AddGumHits(shared, tool, ray);
    AddPaintingStates<CleaningTool, CleaningTool_Activated>(tool, gums).m_jetParticleSystem = &jet;
    shared.game.m_cleaningToolOrigin = &ray;
    return *tool.object;
}

engine::Object& BuildEngraver(const Shared& shared, engine::Object& shaker) {
    const ToolObject tool = AddTool(shaker, "EngravingTool", shared.reach.tipDistance);
    BuildEngravingPenModel(*tool.tip);
    engine::Object& ray = AddRayOrigin(tool);
    HitGums& gums = AddGumHits(shared, tool, ray);
    AddPaintingStates<EngravingTool, EngravingTool_Activated>(tool, gums);
    shared.game.m_engravingToolOrigin = &ray;
    return *tool.object;
}

// Filling works around the tool object's own +Z axis, which the rig keeps on its ray.
engine::Object& BuildFillingPen(const Shared& shared, engine::Object& shaker) {
    const ToolObject tool = AddTool(shaker, "RepairingTool", shared.reach.tipDistance);
    BuildFillingPenModel(*tool.tip);
    TakeAlong(shared.game.m_repairingParticle, *tool.tip);
    return *tool.object;
}

engine::Object& BuildCutter(const Shared& shared, engine::Object& shaker) {
    const ToolObject tool = AddTool(shaker, "Cutter", shared.reach.tipDistance);
    BuildCutterModel(*tool.tip);
    engine::Object& bur = Child(*tool.tip, "BurOrigin");
    TakeAlong(shared.game.m_cuttingParticle, bur);
    shared.game.m_cuttingBurOrigin = &bur;
    return *tool.object;
}

// The pulled tooth flies toward the clamp body's forward axis times the pulling length, a point
// measured from the world origin: the body is turned so that, at rest, that point is the reach's
// pull target in front of the mouth.
engine::Object& BuildClamp(const Shared& shared, engine::Object& shaker) {
    const ToolObject tool = AddTool(shaker, "RemoverTool", shared.reach.tipDistance);
    glm::vec3 target = shared.reach.pullTarget;
    if (glm::length(target) < 0.05f) target += glm::vec3(0.f, 0.f, -0.3f); // keep the direction defined
    const float pullLength = glm::length(target);
    const ClampParts parts = BuildClampModel(*tool.tip, TurnForwardTo(target / pullLength));
    engine::Object& ray = AddRayOrigin(tool);

    auto& jaws = tool.object->AddComponent<engine::Animator>();
    jaws.controller = MakeClampAnimator("Tip/ClawPivot/JawUpper", "Tip/ClawPivot/JawLower");
    parts.upperJaw->GetTransform().SetLocalEulerAngles({-kJawOpenDegrees, 0.f, 0.f});
    parts.lowerJaw->GetTransform().SetLocalEulerAngles({kJawOpenDegrees, 0.f, 0.f});

    auto& idle = tool.object->CreateChild("Idle").AddComponent<RemoverTool_Idle>();
    idle.m_clawPivot = parts.clawPivot;
    idle.m_toolPivot = &shared.pivot;
    idle.m_rotationPosition = 0; // the pivot's rest height aims between the rows
    idle.m_rayOrigin = &ray;
    auto& snap = tool.object->CreateChild("SnapTooth").AddComponent<RemoverTool_SnapTooth>();
    snap.m_toolController = &shared.controller;
    snap.m_clawPivot = parts.clawPivot;
    snap.m_pince = parts.body;
    snap.m_animator = &jaws;
    auto& pull = tool.object->CreateChild("RemoveTooth").AddComponent<RemoverTool_RemoveTooth>();
    pull.m_clawPivot = parts.clawPivot;
    pull.m_pince = parts.body;
    pull.m_distanceForRemoving = pullLength;
    pull.m_tutoAnimator = &shared.hint;
    auto& opening = tool.object->CreateChild("Opening").AddComponent<RemoverTool_Opening>();
    opening.m_toolController = &shared.controller;
    opening.m_clawPivot = parts.clawPivot;
    opening.m_animator = &jaws;
    tool.object->AddComponent<RemovingTool>().m_toolController = &shared.controller;
    return *tool.object;
}

// [SECTION] around the rig

void BuildInput(engine::Scene& scene) {
    // The manager first: the slide area registers with it when it is enabled.
    scene.CreateObject("InputManager").AddComponent<Tandor::InputControllers::InputManager>();
    scene.CreateObject("EventSystem").AddComponent<Tandor::InputControllers::DragTresholdUtil>();
    auto& surface = scene.CreateObject("SlideArea").AddComponent<Tandor::InputControllers::SlideArea>();
    surface.horizontalOnly = false; // the clamp pulls with vertical drags
    surface.sortingOrder = kSlideAreaSortingOrder;
}

engine::Object& BuildPainMarkTemplate(engine::World& world) {
    engine::Object& mark = world.CreatePrefab("PainMark");
    AddSprite(mark, MakePainMarkTexture(), glm::vec2(kPainMarkSize));
    return mark;
}

engine::Animator& BuildExtractionHint(engine::Scene& scene, const MouthSpan& mouth) {
    engine::Object& hint = scene.CreateObject("ExtractionHint");
    hint.GetTransform().localPosition = {mouth.left - kHintBeside, mouth.Centre().y,
                                         mouth.front - kHintBefore};
    hint.SetActive(false); // shown only while a tooth is being pulled
    AddSprite(Child(hint, "Arrow"), MakeHintArrowTexture(), kHintArrowSize);
    auto& animator = hint.AddComponent<engine::Animator>();
    animator.controller = MakeHintAnimator("Arrow", kHintTravel);
    return animator;
}

// The rig follows an anchor in the mouth, so a flinching patient keeps the tools on the teeth.
engine::Object& BuildAnchor(engine::Scene& scene, const Tandor::GameManager& game, glm::vec3 position) {
    engine::Object* mouth = !game.m_teethParents.empty() && game.m_teethParents.front()
                                ? game.m_teethParents.front()->Parent()
                                : nullptr;
    engine::Object& anchor = mouth ? mouth->CreateChild("ToolAnchor") : scene.CreateObject("ToolAnchor");
    anchor.GetTransform().SetPosition(position);
    return anchor;
}

} // namespace

void BuildToolRig(engine::Scene& scene, Tandor::GameManager& game) {
    const MouthSpan mouth = MeasureSlots(game);
    if (mouth.slots.empty()) engine::Log::Warning("tool rig: the controller has no tooth slots to aim at");
    const engine::Camera* camera = FindMainCamera(scene);
    if (!camera) engine::Log::Warning("tool rig: no main camera; the drag is tuned for a default view");
    const ToolReach reach =
        camera ? PlanToolReach(mouth, ViewHalfHeight(*camera, game.m_gamePlayCamera.Get(), mouth.front),
                               camera->orthographicSize)
               : PlanToolReach(mouth, kDefaultViewHalfHeight, kDefaultDragHalfHeight);

    BuildInput(scene);
    engine::Animator& hint = BuildExtractionHint(scene, mouth);
    engine::Object& painMark = BuildPainMarkTemplate(scene.GetWorld());

    engine::Object& rig = scene.CreateObject("ToolRig");
    rig.GetTransform().localPosition = reach.pivot;
    auto& follow = rig.AddComponent<engine::PositionConstraint>();
    follow.sources.push_back({&BuildAnchor(scene, game, reach.pivot), 1.f});
    auto& animator = rig.AddComponent<engine::Animator>();
    animator.controller = MakeRigAnimator("Mover", "Mover/ToolPivot/Shaker", kOutOfView);

    engine::Object& mover = Child(rig, "Mover");
    engine::Object& pivot = Child(mover, "ToolPivot");
    auto& controller = pivot.AddComponent<ToolController>();
    controller.m_sensibility = reach.sensibility;
    controller.m_sensibility2 = reach.sensibility2;
    controller.m_clampX = reach.clampX;
    controller.m_clampY = reach.clampY;
    controller.m_clampRotationX = reach.clampRotationX;
    controller.m_clampRotationY = reach.clampRotationY;
    engine::Object& shaker = Child(pivot, "Shaker");

    const Shared shared{game, painMark, controller, pivot, reach, hint};
    auto& selector = rig.AddComponent<Tandor::ToolSelector>();
    selector.m_animator = animator;
    selector.m_positionConstraint = follow;
    selector.m_cleaningSpray = &BuildSpray(shared, shaker);
    selector.m_repairingTool = &BuildFillingPen(shared, shaker);
    selector.m_cutter = &BuildCutter(shared, shaker);
    selector.m_removerTool = &BuildClamp(shared, shaker);
    selector.m_EngravingTool = &BuildEngraver(shared, shaker);

    // The lamp's light drifts after the tool, half as far, from the same pivot.
    engine::Object& lamp = Child(rig, "LampLight");
    lamp.AddComponent<Tandor::ToolRotationFollower>().m_toolToFollow = controller;
    AddSprite(Child(lamp, "LightPool", {0.f, 0.f, mouth.front - reach.pivot.z - 0.04f}),
              MakeLightPoolTexture(), glm::vec2(kLightPoolSize), {1.f, 1.f, 1.f, kLightPoolAlpha});

    game.m_toolSelector = selector;
    game.m_toolController = controller;
}

} // namespace content
