/*
 * Records the skin before any check, so it is kept even without a renderer or material.
 */
#include "game/gameplay/SkinManager.h"

namespace Tandor {

void SkinManager::ApplySkin(std::shared_ptr<Skin> skin) {
    m_skin = std::move(skin);
    if (!m_skin || !m_skinRenderer) return;
    if (engine::Material* material = m_skinRenderer->GetMaterial(0))
        material->mainTexture(m_skin->SkinTexture());
}

} // namespace Tandor
