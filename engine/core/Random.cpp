#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

Random::Random() : m_engine(std::random_device{}()) {}

void Random::Seed(std::uint64_t seed) {
    m_engine.seed(seed);
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(m_engine);
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * Value();
}

float Random::Value() {
    // 24 random bits give every float step of [0, 1] with both ends reachable.
    const auto bits = static_cast<std::uint32_t>(m_engine() >> 40);
    return static_cast<float>(bits) / static_cast<float>(0xFFFFFF);
}

glm::vec2 Random::InsideUnitCircle() {
    // The square root of the radius keeps the density even: a ring's area grows with its radius.
    const float radius = std::sqrt(Value());
    const float angle = 2 * std::numbers::pi_v<float> * Value();
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace engine
