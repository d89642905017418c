/*
 * Moves the label toward its target on each update with a smoothing time that shrinks by the frame
 * time, and destroys the object on arrival.
 */
#include "game/gameplay/Gold.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"

void Gold::SetText(std::int32_t coins, const glm::vec3& /*position*/) {
    m_timer = 1;
    GetObject().SetActive(true);
    m_coins = coins;
}

void Gold::OnUpdate() {
    glm::vec3& position = GetTransform().localPosition;
    // Exact equality: a label merely close to its target keeps gliding.
    if (glm::vec2(position) == m_coinsTextPosition) {
        GetWorld().Destroy(GetObject());
        return;
    }
    const float deltaTime = GetTime().deltaTime;
    position = glm::vec3(
        engine::SmoothDamp(glm::vec2(position), m_coinsTextPosition, m_velocity, m_timer, deltaTime), 0.f);
    m_timer -= deltaTime;
}
