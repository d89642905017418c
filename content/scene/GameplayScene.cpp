/*
 * Assembles the play scene in the order its parts depend on each other. Cameras, gaze markers,
 * patient, effects and mask painter are made first, because the controller is then given pointers
 * to them. The skin picker, the tool rig and the sounds follow, since each is handed the
 * controller with these references already in place.
 */
#include "content/scene/GameplayScene.h"

#include "content/audio/SceneSounds.h"
#include "content/scene/PaintCanvas.h"
#include "content/scene/PatientBuilder.h"
#include "content/scene/PatientSkinPicker.h"
#include "content/scene/SceneCameras.h"
#include "content/scene/SceneEffects.h"
#include "content/scene/SceneLayout.h"
#include "content/tools/ToolRig.h"
#include "engine/core/Scene.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SkinManager.h"

namespace content {

namespace {

engine::Object& AddMarker(engine::Scene& scene, const char* name, glm::vec3 position) {
    engine::Object& marker = scene.CreateObject(name);
    marker.GetTransform().localPosition = position;
    return marker;
}

// Copies the patient's pointers into the controller. The tooth slots are appended in order, so the
// indices keep their meaning (0 to 5 upper row, 6 to 11 lower), and a second call on the same
// controller would leave 24 entries instead of 12.
void SetPatient(Tandor::GameManager& game, const PatientParts& patient, Tandor::SkinManager& skins) {
    game.m_skinManager = &skins;
    game.m_characterAnimator = patient.animator;
    game.m_characterHairGirl = patient.hairGirl;
    game.m_characterHairBoy = patient.hairBoy;
    game.m_characterLookAtConstraintEyeL = patient.lookL;
    game.m_characterLookAtConstraintEyeR = patient.lookR;
    game.m_characterFaceMaterial = patient.materials.face;
    game.m_characterHairMaterial = patient.materials.hair;
    game.m_characterTShirtMaterial = patient.tShirt;
    game.m_characterGumUp = patient.mouth.gumUp;
    game.m_characterGumDown = patient.mouth.gumDown;
    game.m_characterEyeL = patient.eyeL;
    game.m_characterEyeR = patient.eyeR;
    for (engine::Object* slot : patient.mouth.slots)
        game.m_teethParents.emplace_back(slot);
}

} // namespace

void BuildGameplay(engine::Scene& scene) {
    // The main camera comes first: the controller asks it for depth when it is created.
    const SceneCameras cameras = BuildCameras(scene);
    // Needed before the patient, whose eye constraints take this marker as their source. It stands
    // at the home camera's position, so resting eyes look at the player.
    engine::Object& lookAtPlayer = AddMarker(scene, "EyesDefaultTarget", layout::kHomeCamera);
    engine::Object& lookAtTools = AddMarker(scene, "EyesFollowTarget", layout::kEyesFollowTarget);
    const PatientParts patient = BuildPatient(scene, lookAtPlayer);
    auto& skins = patient.root->AddComponent<Tandor::SkinManager>();
    // The T-shirt's renderer is the one handed to the skin manager; SetPatient gives the
    // controller the same one.
    skins.m_skinRenderer = patient.tShirt;
    const SceneEffects effects = BuildEffects(scene);
    TexturePainter& painter = BuildPaintCanvas(scene);

    engine::Object& controller = scene.CreateObject("GameManager");
    // The fields below are assigned after AddComponent returns, so code that runs inside that call
    // can't rely on them.
    auto& game = controller.AddComponent<Tandor::GameManager>();
    game.m_gamePlayCamera = cameras.closeUp;
    game.m_screenShotCamera = cameras.screenshot;
    game.m_beforeRT = cameras.before;
    game.m_afterRT = cameras.after;
    game.m_eyesDefaultTarget = &lookAtPlayer;
    game.m_eyesFollowTarget = &lookAtTools;
    game.m_repairingParticle = effects.repairing;
    game.m_cuttingParticle = effects.cutting;
    game.m_winParticles = effects.win;
    game.m_texturePainter = &painter;
    SetPatient(game, patient, skins);
    controller.AddComponent<PatientSkinPicker>().m_gameManager = &game;
    BuildToolRig(scene, game);
    BuildSceneSounds(scene, game);
}

} // namespace content
