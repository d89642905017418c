/*
 * Runs the work on one tooth: it prepares materials, textures and helper shells at the first
 * frame, then turns painting and mesh changes into completion values from 0 to 1. OnStart gives
 * the surface its texture and then calls Init, which relies on it. Cleaning and engraving are
 * measured by counting white pixels, filling and cutting by asking the mesh controller. Finishing
 * a job plays the particles, and for cleaning and engraving also removes the object's tag. Work
 * flags and the engraving texture must be set before the first frame, because the setup reads them
 * there.
 */
#include "game/gameplay/Teeth.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/Color32Ext.h"

namespace Tandor {

namespace {
constexpr int kStainTextureSize = 256;
// Filling and cutting count as done from here on, and their completion value no longer changes.
constexpr float kFreezeAt = 0.95f;
constexpr float kEngravedShare = 0.75f;
const engine::Color32 kWhite{255, 255, 255, 255};
// A tooth whose shape play never changes looks the same through its coarse stand-ins at twice the
// usual sizes, which covers every size play shows it (up to about 130 pixels across on a 540 x 960
// screen): a quarter of the triangles there, a sixteenth in the view of the whole patient.
constexpr float kSteadyToothCoarseBelowPixels = 160.f;

// Counts exact matches only, alpha included, so an almost white pixel adds nothing. The texture
// needs at least one pixel, as the count is divided by the total.
float WhiteShare(const engine::Texture2D& texture) {
    const auto count = static_cast<float>(Color32Ext::CountEqual(texture.Pixels(), kWhite));
    return count / static_cast<float>(texture.Pixels().size());
}
} // namespace

// Slot 0 is the tooth surface and slot 1 the engraving overlay; callers must expect null from
// both.
engine::Material* Teeth::material() const {
    return m_meshRenderer ? m_meshRenderer->GetMaterial(0) : nullptr;
}
engine::Material* Teeth::engravingMaterial() const {
    return m_meshRenderer ? m_meshRenderer->GetMaterial(1) : nullptr;
}

// Depends on the controller's selected points alone, so Level.cpp can ask it of a template that
// was never started when it picks a variant.
bool Teeth::HaveRepairing() const {
    return m_teethMeshController && !m_teethMeshController->cavitySelectedPoints().empty();
}

bool Teeth::HaveCutting() const {
    return m_teethMeshController && !m_teethMeshController->deformSelectedPoints().empty();
}

// Passing false only clears the flag: a tag removed earlier is not put back, which takes
// ActivateRaycastTarget(true).
void Teeth::IsReplaced(bool value) {
    m_isReplaced = value;
    if (!value) return;
    GetObject().SetTag("Untagged");
    PlayParticles();
}

void Teeth::RemapReferences(const engine::CloneMap& map) {
    m_meshRenderer = map.Remap(m_meshRenderer);
    m_teethMeshController = map.Remap(m_teethMeshController);
    m_cleanParticles = map.Remap(m_cleanParticles);
}

void Teeth::OnStart() {
    engine::Material* surface = material(); // step 1: the private copy of material 0
    if (!surface) return;
    if (HaveEngraving()) {
        if (engine::Material* overlay = engravingMaterial()) {
            if (const auto mask = overlay->GetTexture("_MaskTex")) {
                // The tooth gets its own mask, so its pixels can differ from those of other teeth
                // with the same source mask. CalculateEngravingCompletion counts this copy.
                m_maskTexture = std::make_shared<engine::Texture2D>(*mask);
                overlay->SetTexture("_MaskTex", m_maskTexture);
            }
        }
    }
    surface->name = GetObject().Name() + "_mat";
    // Only a tooth to be cleaned is painted on; every other tooth shows the one shared clean
    // picture, which saves a 256 x 256 texture and its GPU copy per tooth.
    const GameAssets& assets = ApplicationManager::assets();
    // A tooth completed before its first frame starts clean even when it was marked for cleaning.
    const bool stained = m_useCleaning && !m_completed;
    if (!stained && assets.CleanedTexture) {
        m_texture = assets.CleanedTexture;
    } else {
        // Also reached by an unstained tooth when the assets have no clean picture; it then gets a
        // texture of its own with no stains copied in.
        m_texture = std::make_shared<engine::Texture2D>(kStainTextureSize, kStainTextureSize);
        m_texture->name = GetObject().Name() + "_stains";
        if (stained && assets.StainedTexture) m_texture->CopyPixelsFrom(*assets.StainedTexture);
        m_texture->Apply();
    }
    surface->mainTexture(m_texture);
    // Comes after the main texture is set, because Init copies the surface material for the
    // cutting hint and the copy should carry that texture.
    Init();
}

// The surface is used without a check here, so material() must not be null; OnStart returns early
// in that case.
void Teeth::Init() {
    const GameAssets& assets = ApplicationManager::assets();
    engine::Material* surface = material();
    if (HaveEngraving())
        if (engine::Material* overlay = engravingMaterial()) overlay->mainTexture(m_engraveTexture);

    if (m_teethMeshController) {
        const auto& controller = *m_teethMeshController;
        const std::string& name = GetObject().Name();
        // A shell is a child showing the controller's base mesh at a slightly different size: 0.99
        // makes the cavity a little smaller than the tooth, 1.01 makes the cutting hint a little
        // larger.
        auto makeShell = [&](const std::string& suffix, float scale,
                             std::shared_ptr<engine::Material> shellMaterial) {
            engine::Object& shell = GetObject().CreateChild(name + suffix);
            shell.GetTransform().localScale = glm::vec3(scale);
            shell.AddComponent<engine::MeshFilter>().sharedMesh = controller.BaseMesh();
            shell.AddComponent<engine::MeshRenderer>().sharedMaterials = {std::move(shellMaterial)};
            return &shell;
        };
        // Shells need two selected points, while HaveRepairing and HaveCutting are true from one.
        if (controller.cavitySelectedPoints().size() >= 2) makeShell("_cavity", 0.99f, assets.CavityMaterial);
        if (controller.deformSelectedPoints().size() >= 2) {
            // The target shape is a hint over the tooth being cut: translucent, so the tooth shows through.
            auto hint = std::make_shared<engine::Material>(*surface);
            hint->transparent = true;
            hint->color(engine::Color(1, 1, 1, 0.25f));
            engine::Object* shell = makeShell("_base", 1.01f, std::move(hint));
            // Stays hidden until SetBaseObjectActive(true).
            shell->SetActive(false);
            m_baseObject = shell;
        }
    }
    if (m_meshRenderer && !HaveRepairing() && !HaveCutting())
        m_meshRenderer->coarseBelowPixels = kSteadyToothCoarseBelowPixels;
    if (m_useRemoving) surface->color(engine::Color(kRemovalTint));
    if (m_cleanParticles && m_teethMeshController)
        m_cleanParticles->definition.shapeMesh = m_teethMeshController->CurrentMesh();
}

void Teeth::OnDestroy() {
    m_texture.reset(); // the stain texture goes with the tooth, at once (tweens of its materials stop by
                       // themselves)
}

void Teeth::PlayParticles() {
    if (m_cleanParticles) m_cleanParticles->Play();
}

void Teeth::ActivateRaycastTarget(bool activate) {
    GetObject().SetTag(activate ? "teeth" : "Untagged");
}

// Completion is the white share relative to the threshold, so a share of 0.6 with a threshold of
// 0.8 would give 0.75. Past the threshold the remaining stains are replaced by the clean picture;
// the share was taken before that, and the result is capped at 1.
void Teeth::CalculateCleanCompletion() {
    if (!m_texture) return;
    const float share = WhiteShare(*m_texture);
    if (share > m_completionPercentage) {
        GetObject().SetTag("Untagged");
        PlayParticles();
        if (const auto& clean = ApplicationManager::assets().CleanedTexture)
            m_texture->CopyPixelsFrom(*clean);
        m_texture->Apply();
    }
    CleaningCompletion = std::min(share / m_completionPercentage, 1.f);
}

void Teeth::CalculateEngravingCompletion() {
    if (!m_maskTexture) return;
    const float share = WhiteShare(*m_maskTexture);
    if (share > kEngravedShare) {
        GetObject().SetTag("Untagged");
        PlayParticles();
    }
    // A white share of 0.6 gives 0.6 / 0.75 = 0.8; anything above 0.75 is capped at 1.
    EngraveCompletion = std::min(share / kEngravedShare, 1.f);
}

void Teeth::SetEditMode(TeethMeshControler::EditMode mode) {
    if (m_teethMeshController) m_teethMeshController->editMode = mode;
}

// The edit mode decides which completion is refreshed: Deform updates cutting, any other mode
// updates filling. The result is the controller's own count, or 0 without a controller.
int Teeth::ModifyMesh(const engine::Transform& tool, float radius) {
    if (!m_teethMeshController) return 0;
    const int count = m_teethMeshController->Modify(tool, radius);
    if (m_teethMeshController->editMode == TeethMeshControler::EditMode::Deform)
        GetCuttingProgression();
    else
        CalculateRepairingProgression();
    return count;
}

void Teeth::UpdateProgression(std::size_t points, float mean, float& completion) {
    if (points == 0) {
        completion = 1;
        return;
    }
    if (completion >= kFreezeAt) return;
    completion = mean;
    if (completion >= kFreezeAt) PlayParticles();
}

void Teeth::CalculateRepairingProgression() {
    if (m_teethMeshController)
        UpdateProgression(m_teethMeshController->cavitySelectedPoints().size(),
                          m_teethMeshController->RepairingCompletion(), RepairingCompletion);
}

// Returns nothing despite its name; the result goes into CuttingCompletion.
void Teeth::GetCuttingProgression() {
    if (m_teethMeshController)
        UpdateProgression(m_teethMeshController->deformSelectedPoints().size(),
                          m_teethMeshController->CuttingCompletion(), CuttingCompletion);
}

void Teeth::StartBlinking() {
    if (engine::Material* surface = material())
        engine::DOColor(GetWorld(), *surface, engine::Color(0.533f, 0.8075f, 1, 1), 1)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutCubic);
}

void Teeth::StopBlinking() {
    engine::Material* surface = material();
    if (!surface) return;
    // Ends the tweens by target, so others on this material stop too. It comes before the colour
    // reset, or a running blink could overwrite the white.
    engine::Tweens::Kill(GetWorld(), surface);
    surface->color(engine::Color(1, 1, 1, 1));
}

void Teeth::StartEngravePreviewBlinking() {
    if (!HaveEngraving()) return;
    engine::Material* overlay = engravingMaterial();
    // The kept tween is reused only if it still targets this overlay and really restarts;
    // otherwise a new one is built below.
    if (!overlay) return;
    // A kept blink of another material (or of a destroyed one at the same address) cannot restart.
    if (m_previewBlink.TargetKey() == overlay && m_previewBlink.Restart(GetWorld()).IsActive()) return;
    m_previewBlink = engine::KeptTween(engine::DOFloat(GetWorld(), *overlay, 0.6f, "_PreviewPower", 1)
                                           .SetLoops(-1, engine::LoopType::Yoyo)
                                           .SetEase(engine::Ease::InOutCubic));
}

void Teeth::StopEngravePreviewBlinking() {
    if (!HaveEngraving()) return;
    engine::Material* overlay = engravingMaterial();
    if (!overlay) return;
    // The overlay is a separate target, so a blink of the tooth surface keeps running.
    engine::Tweens::Kill(GetWorld(), overlay);
    overlay->SetFloat("_PreviewPower", 0);
}

void Teeth::StopParticles() {
    if (m_cleanParticles) m_cleanParticles->Stop();
}

// Hiding always works, but showing also needs cutting work; without a hint shell the call does
// nothing.
void Teeth::SetBaseObjectActive(bool active) {
    if (m_baseObject) m_baseObject->SetActive(active && HaveCutting());
}

// The flag affects the texture only if set before OnStart; later calls leave the current picture
// as it is.
void Teeth::SetCompleted() {
    m_completed = true;
    if (m_teethMeshController) m_teethMeshController->ResetToOriginalPosition();
}

} // namespace Tandor
