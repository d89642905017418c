#include "engine/backends/gl/detail/MipLevel.h"

#include <algorithm>
#include <cstddef>

namespace engine {

void NextMipLevel(const Color32* from, int width, int height, std::vector<Color32>& to) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    to.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const auto at = [&](int x, int y) {
        return from[static_cast<std::size_t>(std::min(y, height - 1)) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(std::min(x, width - 1))];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 a = at(2 * x, 2 * y), b = at(2 * x + 1, 2 * y);
            const Color32 c = at(2 * x, 2 * y + 1), d = at(2 * x + 1, 2 * y + 1);
            const auto mean = [](int p, int q, int r, int s) {
                return static_cast<unsigned char>((p + q + r + s + 2) / 4);
            };
            to[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                Color32(mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                        mean(a.a, b.a, c.a, d.a));
        }
}

} // namespace engine
