#include "game/gameplay/LootAtTransform.h"

#include "engine/math/MathUtil.h"

#include <glm/glm.hpp>

void LootAtTransform::OnUpdate() {
    if (!m_target) return;
    engine::Transform& transform = GetTransform();
    const glm::vec3 direction = m_target->GetTransform().Position() - transform.Position();
    if (glm::length(direction) < 1e-6f) return; // on the target: no way to face it
    transform.SetRotation(engine::LookRotation(direction));
}
