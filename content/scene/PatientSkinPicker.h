#pragma once
// Gives each new patient one of the player's skins: once per level load (the first one and every
// restart) it asks the controller to pick a skin, which it does once per won level. A rare or epic
// skin is a full-colour print and is shown as it is; a common one is a tone-on-tone pattern that
// takes the patient's T-shirt colour.

#include "engine/core/Cloneable.h"
#include "game/gameplay/GameManager.h"

namespace content {

class PatientSkinPicker : public engine::Cloneable<PatientSkinPicker> {
public:
    engine::Ref<Tandor::GameManager> m_gameManager; // set in the scene

    void RemapReferences(const engine::CloneMap& map) override { m_gameManager = map.Remap(m_gameManager); }

protected:
    void OnUpdate() override; // a new load shows as a new set of teeth

private:
    bool m_seenLoad = false;
    engine::Ref<Tandor::Teeth> m_patientTooth; // the first tooth of the last load seen; none once it is gone
};

} // namespace content
