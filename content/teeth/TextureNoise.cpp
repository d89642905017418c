/*
 * Computes repeatable noise by hashing integer grid corners with the seed and blending smoothly
 * between them; the fractal sum layers that blend at doubling frequencies. Sampling only reads the
 * seed, so parallel texture rows can share one generator.
 */
#include "content/teeth/TextureNoise.h"

#include <cmath>

namespace content {

namespace {

// An integer mixer with good avalanche: every input bit flips about half the output bits.
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float ToUnit(std::uint32_t bits) {
    // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216 and
    // never rounds up to 1.
    return static_cast<float>(bits >> 8) / static_cast<float>(1U << 24);
}

float Quintic(float t) {
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

} // namespace

float TextureNoise::Random(int i) const {
    return ToUnit(Mix(m_seed ^ Mix(static_cast<std::uint32_t>(i))));
}

float TextureNoise::Lattice(int x, int y) const {
    return ToUnit(
        Mix(m_seed ^ Mix(static_cast<std::uint32_t>(x) ^ Mix(static_cast<std::uint32_t>(y) + 0x9e3779b9U))));
}

float TextureNoise::Value(float x, float y) const {
    // Floor rather than a plain cast: -0.3 belongs to cell -1 with fraction 0.7, and the octave
    // shift does produce negative y.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = Quintic(x - fx);
    const float ty = Quintic(y - fy);
    const float bottom = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    const float top = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return bottom + (top - bottom) * ty;
}

float TextureNoise::Fractal(float x, float y, int octaves) const {
    float sum = 0.f;
    float weight = 1.f;
    float total = 0.f;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is shifted so that the lattice corners do not line up across octaves.
        const float shift = 17.31f * static_cast<float>(octave);
        sum += weight * Value(x + shift, y - shift);
        total += weight;
        weight *= 0.5f;
        x *= 2.f;
        y *= 2.f;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; with zero octaves the check avoids dividing by
    // zero.
    return total > 0.f ? sum / total : 0.f;
}

} // namespace content
