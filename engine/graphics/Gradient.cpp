/*
 * Blends between neighbouring colour keys. The constructor's sort lets Evaluate take the first and
 * last keys as the ends of the range.
 */
#include "engine/graphics/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // Stable, so keys with equal times keep their given order: red then blue at 0.5 makes a hard
    // step to blue.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (m_keys.empty()) return Color(1, 1, 1, 1);
    if (time <= m_keys.front().time) return m_keys.front().color;
    if (time >= m_keys.back().time) return m_keys.back().color;
    // With time strictly between the first and last keys, `next` has a key before it and the
    // divisor is above 0: keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
    const auto next =
        std::find_if(m_keys.begin(), m_keys.end(), [time](const Key& k) { return k.time > time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float t = (time - a.time) / (b.time - a.time);
    return Color(a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                 a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t);
}

} // namespace engine
