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
    // Our own reduction instead of a std distribution, whose algorithm each standard library
    // chooses: a seed then draws the same numbers everywhere. Lemire's multiply-shift takes the high
    // half of draw x span; draws whose low half falls in the short first stretch are redrawn, so
    // every value is equally likely.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    std::uint64_t product = static_cast<std::uint64_t>(Draw32()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span; // 2^32 mod span
        while (static_cast<std::uint32_t>(product) < threshold)
            product = static_cast<std::uint64_t>(Draw32()) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(product >> 32));
}

std::uint32_t Random::Draw32() {
    return static_cast<std::uint32_t>(m_engine() >> 32); // the high bits: the best mixed
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * Value();
}

float Random::Value() {
    // 24 random bits give every float step of [0, 1] with both ends reachable.
    const std::uint32_t bits = Draw32() >> 8;
    return static_cast<float>(bits) / static_cast<float>(0xFFFFFF);
}

glm::vec2 Random::InsideUnitCircle() {
    // The square root of the radius keeps the density even: a ring's area grows with its radius.
    const float radius = std::sqrt(Value());
    const float angle = 2 * std::numbers::pi_v<float> * Value();
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace engine
