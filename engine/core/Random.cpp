#include "engine/core/Random.h"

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

} // namespace engine
