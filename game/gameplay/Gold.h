#pragma once
// A coin label that glides to its target local position, slowing down as it arrives, and goes away
// once there. SetText starts it; the glide takes about a second.

#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

class Gold : public engine::Cloneable<Gold> {
public:
    engine::Ref<engine::TextMesh> m_text; // the label, set in the scene

    const glm::vec2& CoinsTextPosition() const { return m_coinsTextPosition; } // target local (x, y)
    void SetCoinsTextPosition(const glm::vec2& position) { m_coinsTextPosition = position; }
    std::int32_t Coins() const { return m_coins; }

    // Shows the label, records the coins and restarts the glide's smoothing time; neither the
    // position nor the label's text is used.
    void SetText(std::int32_t coins, const glm::vec3& position);

    void RemapReferences(const engine::CloneMap& map) override { m_text = map.Remap(m_text); }

protected:
    void OnUpdate() override;

private:
    glm::vec2 m_coinsTextPosition{0.f};
    glm::vec2 m_velocity{0.f};
    float m_timer = 0; // the smoothing time, shrinking as the glide goes on
    std::int32_t m_coins = 0;
};
