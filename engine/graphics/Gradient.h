#pragma once
// A colour gradient: colour keys at times from 0 to 1, blended linearly between them.

#include "engine/graphics/Color.h"

#include <vector>

namespace engine {

class Gradient {
public:
    struct Key {
        float time; // 0..1
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys); // sorted by time here

    // The colour at `time`, clamped to the first and last keys; white when there are no keys.
    Color Evaluate(float time) const;

private:
    std::vector<Key> m_keys;
};

} // namespace engine
