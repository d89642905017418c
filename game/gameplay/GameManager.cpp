#include "game/gameplay/GameManager.h"

#include "engine/core/Object.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace Tandor {

namespace {
constexpr float kRayLength = 200;
}

Teeth* GameManager::HitTooth(const engine::Transform& rayOrigin, glm::vec2& uv) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(GetWorld(), rayOrigin.Position(), rayOrigin.Forward(), kRayLength, hit)) return nullptr;
    const auto* collider = dynamic_cast<const engine::MeshCollider*>(hit.collider);
    // Whatever the ray meets first stops it: a tooth that is no target hides the teeth behind it.
    if (!collider || !collider->sharedMesh || !hit.object->CompareTag("teeth")) return nullptr;
    uv = hit.textureCoord;
    return hit.object->GetComponent<Teeth>();
}

bool GameManager::HitTestUVPositionleaning(glm::vec3& uvWorldPosition, const engine::Transform& rayOrigin) {
    glm::vec2 uv;
    Teeth* tooth = HitTooth(rayOrigin, uv);
    if (!tooth) return false;
    uvWorldPosition = {uv.x, uv.y, 0};
    tooth->CalculateCleanCompletion();
    if (tooth != m_lastTouchedTeeth.Get() && m_texturePainter) {
        TexturePainter& painter = *m_texturePainter;
        if (m_lastTouchedTeeth) CloseOpenTooth(false);
        painter.baseMaterial->mainTexture(tooth->material()->mainTexture());
        tooth->material()->mainTexture(painter.canvasTexture);
        m_lastTouchedTeeth = tooth;
    }
    return true;
}

bool GameManager::HitTestUVPositionEngraving(glm::vec3& uvWorldPosition, const engine::Transform& rayOrigin) {
    glm::vec2 uv;
    Teeth* tooth = HitTooth(rayOrigin, uv);
    if (!tooth) return false;
    tooth->CalculateEngravingCompletion();
    engine::Material* overlay = tooth->engravingMaterial();
    if (!overlay) return false;
    if (tooth != m_lastTouchedTeeth.Get() && m_texturePainter) {
        TexturePainter& painter = *m_texturePainter;
        if (Teeth* previous = m_lastTouchedTeeth.Get()) {
            CloseOpenTooth(true);
            previous->StartEngravePreviewBlinking();
        }
        painter.baseMaterial->mainTexture(overlay->GetTexture("_MaskTex"));
        overlay->SetTexture("_MaskTex", painter.canvasTexture);
        tooth->StopEngravePreviewBlinking();
        m_lastTouchedTeeth = tooth;
    }
    const glm::vec2 painted = uv * overlay->mainTextureScale + overlay->mainTextureOffset;
    uvWorldPosition = {painted.x, painted.y, 0};
    return true;
}

void GameManager::CloseOpenTooth(bool engraving) {
    Teeth* open = m_lastTouchedTeeth.Get();
    if (!open || !m_texturePainter) return;
    TexturePainter& painter = *m_texturePainter;
    painter.SaveTexture();
    if (engraving) {
        if (engine::Material* overlay = open->engravingMaterial())
            overlay->SetTexture("_MaskTex", painter.baseMaterial->mainTexture());
    } else {
        open->material()->mainTexture(painter.baseMaterial->mainTexture());
    }
    m_lastTouchedTeeth = nullptr;
}

} // namespace Tandor
