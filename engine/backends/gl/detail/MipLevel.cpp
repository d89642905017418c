/*
 * Box-filters one mipmap level into the next on the CPU, whole or only over a changed rectangle.
 * The whole build sizes the output and then runs the partial one over the full source, so both
 * give the same texels. The rectangle returned is in the new level's coordinates, so it can serve
 * as the change for the level after it.
 */
#include "engine/backends/gl/detail/MipLevel.h"

#include <algorithm>
#include <cstddef>

namespace engine {

void NextMipLevel(const Color32* from, int width, int height, std::vector<Color32>& to) {
    to.resize(static_cast<std::size_t>(std::max(1, width / 2)) *
              static_cast<std::size_t>(std::max(1, height / 2)));
    UpdateNextMipLevel(from, width, height, {0, 0, width, height}, to);
}

TexelRect UpdateNextMipLevel(const Color32* from, int width, int height, const TexelRect& changed,
                             std::vector<Color32>& to) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    const TexelRect source = changed.Clipped(width, height);
    if (source.Empty()) return {};
    // Texel x of `to` lies over texels 2x and 2x + 1 of `from` (an odd last one over none).
    const int x0 = std::min(source.x / 2, w - 1), x1 = std::min((source.x + source.width - 1) / 2, w - 1);
    // With height 5 the next level has 2 rows: a change in row 4 gives 4 / 2 = 2, clamped to row
    // 1.
    const int y0 = std::min(source.y / 2, h - 1), y1 = std::min((source.y + source.height - 1) / 2, h - 1);
    // The clamp matters once a side is down to 1: texel 2x + 1 does not exist then, and texel 0
    // counts twice.
    const auto at = [&](int x, int y) {
        return from[static_cast<std::size_t>(std::min(y, height - 1)) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(std::min(x, width - 1))];
    };
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Color32 a = at(2 * x, 2 * y), b = at(2 * x + 1, 2 * y);
            const Color32 c = at(2 * x, 2 * y + 1), d = at(2 * x + 1, 2 * y + 1);
            const auto mean = [](int p, int q, int r, int s) {
                // Adding 2 rounds to the nearest: 0, 0, 1, 1 gives 4 / 4 = 1.
                return static_cast<unsigned char>((p + q + r + s + 2) / 4);
            };
            to[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                Color32(mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                        mean(a.a, b.a, c.a, d.a));
        }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

} // namespace engine
