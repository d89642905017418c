/*
 * Builds key lists for common shapes and evaluates them as cubic Hermite segments. The
 * constructor's sort is what lets Evaluate find its segment by binary search.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // A stable sort keeps keys that share a time in the order given, so the last of them sets the
    // value from that time on.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero.
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Tangents equal to the slope turn the cubic into a straight line: from (0, 1) to (2, 5) the
    // slope is 2, and time 1 gives 3.
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart}});
    // The tangents left at 0 make both ends flat.
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // The first key after `time`: keys sharing a time make a jump, never a segment of no length.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    if (next == m_keys.begin()) return m_keys.front().value;
    if (next == m_keys.end()) return m_keys.back().value;
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The slopes are per unit of time, so `span` scales them to s, which runs from 0 to 1.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

} // namespace engine
