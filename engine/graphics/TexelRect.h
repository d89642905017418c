#pragma once
// A rectangle of a texture's texels: its lowest-indexed corner (x, y) and its size. Empty when either
// side is 0 or less.

#include <algorithm>

namespace engine {

struct TexelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const TexelRect&) const = default;
    // The smallest rectangle holding both; an empty one adds nothing.
    TexelRect Union(const TexelRect& other) const {
        if (other.Empty()) return *this;
        if (Empty()) return other;
        const int left = std::min(x, other.x), bottom = std::min(y, other.y);
        return {left, bottom, std::max(x + width, other.x + other.width) - left,
                std::max(y + height, other.y + other.height) - bottom};
    }
    // The part inside a texture of that size (empty if none).
    TexelRect Clipped(int textureWidth, int textureHeight) const {
        const int left = std::max(x, 0), bottom = std::max(y, 0);
        const int right = std::min(x + width, textureWidth), top = std::min(y + height, textureHeight);
        if (right <= left || top <= bottom) return {};
        return {left, bottom, right - left, top - bottom};
    }
};

} // namespace engine
