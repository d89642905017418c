#pragma once
// Deterministic value noise for the procedural textures: a seed paints the same picture on every
// run and every platform (no standard-library distribution is involved).

#include <cstdint>

namespace content {

class TextureNoise {
public:
    explicit TextureNoise(std::uint32_t seed) : m_seed(seed) {}

    // A number in [0, 1) for the integer, fixed for the seed.
    float Random(int i) const;
    // Smooth noise in [0, 1] with features about one unit apart.
    float Value(float x, float y) const;
    // Octaves of Value, each twice as fine and half as strong, scaled back into [0, 1].
    float Fractal(float x, float y, int octaves) const;

private:
    float Lattice(int x, int y) const;

    std::uint32_t m_seed;
};

} // namespace content
