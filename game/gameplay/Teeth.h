#pragma once
// One tooth in the mouth: which treatments it needs, its private materials and stain texture, the
// visual cues of the activities (stains, cavity surface, target-shape shell, blinking tints, the
// engraving preview), whether the tools' rays may hit it, and one completion value per activity.

#include "engine/core/Cloneable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/KeptTween.h"
#include "game/gameplay/TeethMeshControler.h"

#include <memory>

namespace engine {
class Transform;
}

namespace Tandor {

class Teeth : public engine::Cloneable<Teeth> {
public:
    // Asset settings.
    engine::Ref<engine::MeshRenderer> m_meshRenderer; // material 0 the surface, 1 the engraving overlay
    engine::Ref<TeethMeshControler> m_teethMeshController;
    bool m_useCleaning = false;
    bool m_useRemoving = false;
    bool m_isTopTeeth = false;
    std::shared_ptr<engine::Texture2D> m_engraveTexture; // none: no engraving work
    engine::Ref<engine::ParticleSystem> m_cleanParticles;
    float m_completionPercentage = 0.065f; // white share above which the tooth is clean (0.01 to 0.5)

    static constexpr engine::Color32 kRemovalTint{97, 83, 115, 255};

    engine::Material* material() const;          // material 0, the tooth's own copy
    engine::Material* engravingMaterial() const; // material 1
    bool HaveCleaning() const { return m_useCleaning; }
    void HaveCleaning(bool value) { m_useCleaning = value; }
    bool HaveRepairing() const;
    bool HaveCutting() const;
    bool HaveRemoving() const { return m_useRemoving; }
    void HaveRemoving(bool value) { m_useRemoving = value; }
    bool HaveEngraving() const { return m_engraveTexture != nullptr; }
    bool IsReplaced() const { return m_isReplaced; }
    void IsReplaced(bool value); // true also takes it out of the rays and plays its particles
    bool IsTopTeeth() const { return m_isTopTeeth; }

    float CleaningCompletion = 0;
    float RepairingCompletion = 0;
    float CuttingCompletion = 0;
    float EngraveCompletion = 0;

    const std::shared_ptr<engine::Texture2D>& StainTexture() const { return m_texture; }
    const std::shared_ptr<engine::Texture2D>& MaskTexture() const { return m_maskTexture; }
    engine::Object* BaseObject() const { return m_baseObject.Get(); }

    void SetEngraveTexture(std::shared_ptr<engine::Texture2D> texture) {
        m_engraveTexture = std::move(texture);
    }
    void ActivateRaycastTarget(bool activate);
    void CalculateCleanCompletion();
    void CalculateEngravingCompletion();
    void SetEditMode(TeethMeshControler::EditMode mode);
    int ModifyMesh(const engine::Transform& tool, float radius);
    void CalculateRepairingProgression();
    void GetCuttingProgression();
    void StartBlinking();
    void StopBlinking();
    void StartEngravePreviewBlinking();
    void StopEngravePreviewBlinking();
    void StopParticles();
    void SetBaseObjectActive(bool active);
    void SetCompleted();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Init();
    void PlayParticles();
    // The `mean` progression of `points` while below 0.95, frozen at the first mean that reaches
    // it; no points: done.
    void UpdateProgression(std::size_t points, float mean, float& completion);

    // Material 0's main texture: a 256 x 256 stain texture of its own while the tooth is to be
    // cleaned, else the shared clean picture, which nothing paints on.
    std::shared_ptr<engine::Texture2D> m_texture;
    std::shared_ptr<engine::Texture2D> m_maskTexture; // own copy of the engraving mask
    engine::Ref<engine::Object> m_baseObject;         // target-shape shell (cutting)
    // Restarted each time the finger leaves the tooth, so kept rather than started anew.
    engine::KeptTween m_previewBlink;
    bool m_isReplaced = false;
    bool m_completed = false;
};

} // namespace Tandor
