#pragma once
// Turns its object every frame so that its +Z faces the target (world up kept up).

#include "engine/core/Cloneable.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class LootAtTransform : public engine::Cloneable<LootAtTransform> {
public:
    engine::Ref<engine::Object> m_target; // none: the object keeps its rotation

    void RemapReferences(const engine::CloneMap& map) override { m_target = map.Remap(m_target); }

protected:
    void OnUpdate() override;
};
