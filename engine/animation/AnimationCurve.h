#pragma once
// A value over time given by keys: each key has a time, a value and the slopes the curve leaves it
// with on either side; between two keys the curve is the cubic Hermite spline of their values and
// slopes, and before the first key and after the last it holds their values.

#include <vector>

namespace engine {

class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  // slope arriving at the key, value per unit of time
        float outTangent = 0; // slope leaving the key
    };

    AnimationCurve() = default;                     // no keys: 0 everywhere
    explicit AnimationCurve(std::vector<Key> keys); // sorted by time here

    // `value` from `timeStart` to `timeEnd` (and beyond).
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // A straight ramp between the two points; a single key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both points, smooth between them; a single key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const; // clamped to the first and last keys
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

} // namespace engine
