#pragma once
// Shows the patient's skin: puts the skin's texture on the renderer that wears it.

#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/gameplay/Skin.h"

#include <memory>

namespace Tandor {

class SkinManager : public engine::Cloneable<SkinManager> {
public:
    engine::Ref<engine::MeshRenderer> m_skinRenderer; // set in the scene

    // Records `skin` and makes its texture the main texture of the renderer's own material, so
    // other renderers sharing that material keep their look. A null skin is only recorded.
    void ApplySkin(std::shared_ptr<Skin> skin);
    const std::shared_ptr<Skin>& AppliedSkin() const { return m_skin; } // none until a skin is applied

    void RemapReferences(const engine::CloneMap& map) override { m_skinRenderer = map.Remap(m_skinRenderer); }

private:
    std::shared_ptr<Skin> m_skin;
};

} // namespace Tandor
