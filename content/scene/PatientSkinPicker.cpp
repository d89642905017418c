/*
 * Watches the first tooth on every update and, when it changes, has a skin picked and whitens the
 * shirt under a skin that is not common.
 */
#include "content/scene/PatientSkinPicker.h"

namespace content {

void PatientSkinPicker::OnUpdate() {
    Tandor::GameManager* game = m_gameManager.Get();
    if (!game || !game->initialized()) return;
    const auto& teeth = game->teeth();
    Tandor::Teeth* first = teeth.empty() ? nullptr : teeth.front().Get();
    // The flag lets the first load through even without teeth, when both pointers are null and
    // look unchanged.
    if (m_seenLoad && first == m_patientTooth.Get()) return;
    m_seenLoad = true;
    m_patientTooth = first;

    game->PickSkin();
    const Tandor::SkinManager* skins = game->m_skinManager.Get();
    const auto& skin = skins ? skins->AppliedSkin() : nullptr;
    if (skin && skin->SkinRarity() != Tandor::Skin::Rarity::COMMON && game->m_characterTShirtMaterial)
        if (engine::Material* shirt = game->m_characterTShirtMaterial->GetMaterial(0))
            shirt->color(engine::Color(1, 1, 1, 1));
}

} // namespace content
