/*
 * Maps progress to eased share with one closed formula per curve. Both Evaluate overloads end in
 * the same switch, after the ends are pinned to 0 and 1 and the shape arguments are resolved to
 * defaults.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;         // the customary 10% overshoot
constexpr float kBackInOutScale = 1.525f; // the same overshoot on each half
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness, each shifted to its own low point. They meet at 1: at t = 2 /
// 2.75 the second gives 7.5625 * (0.5 / 2.75)² + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Decaying sine around 1; the phase makes it start at 0 whatever the amplitude (at least 1).
float OutElastic(float t, float amplitude, float period) {
    // An amplitude below 1 would put asin outside its domain. With amplitude 1 the phase is a
    // quarter period.
    const float phase = period / (2 * kPi) * std::asin(1 / amplitude);
    return amplitude * std::pow(2.f, -10 * t) * std::sin((t - phase) * (2 * kPi) / period) + 1;
}

} // namespace

float Evaluate(Ease ease, float t) {
    return Evaluate(ease, t, -1, 0);
}

float Evaluate(Ease ease, float t, float amplitudeOrOvershoot, float period) {
    // The curves' own end points carry rounding errors; a finished tween must sit on its end value.
    if (!(t > 0)) return 0;
    // The check before this one is negated so that a NaN progress gives 0 as well.
    if (t >= 1) return 1;
    // Zero counts as a given shape: the Back eases then lose their overshoot.
    const bool shaped = amplitudeOrOvershoot >= 0;
    const float back = shaped ? amplitudeOrOvershoot : kBack;
    const float backInOut = back * kBackInOutScale;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InBack:
        // Negative until t reaches back / (back + 1), about 0.63 by default; OutBack is this curve
        // turned around, 1 - InBack(1 - t).
        return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack:
        return 1 + (back + 1) * std::pow(t - 1, 3.f) + back * std::pow(t - 1, 2.f);
    case Ease::InOutBack:
        return t < 0.5f ? std::pow(2 * t, 2.f) * ((backInOut + 1) * 2 * t - backInOut) / 2
                        : (std::pow(2 * t - 2, 2.f) * ((backInOut + 1) * (t * 2 - 2) + backInOut) + 2) / 2;
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::OutElastic:
        return OutElastic(t, shaped ? std::max(amplitudeOrOvershoot, 1.f) : 1.f,
                          period > 0 ? period : kElasticPeriod);
    }
    // Reached just for a value outside the enumeration, which then plays as Linear.
    return t;
}

} // namespace engine
