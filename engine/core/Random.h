#pragma once
// The shared uniform random generator. Unseeded (random) by default; Seed() makes a run reproducible,
// with the same draws on every compiler and standard library (the reductions are our own).

#include <glm/vec2.hpp>

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // The one generator the game draws from.
    static Random& Shared();

    void Seed(std::uint64_t seed);   // restarts the sequence
    int Range(int lo, int hi);       // integer in [lo, hi - 1]; lo when hi <= lo
    float Range(float lo, float hi); // float in [lo, hi]
    float Value();                   // float in [0, 1]
    glm::vec2 InsideUnitCircle();    // a point of the unit disc (its edge included), uniform over its area

private:
    Random();
    std::uint32_t Draw32(); // 32 uniform bits

    std::mt19937_64 m_engine;
};

} // namespace engine
