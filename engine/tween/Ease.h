#pragma once
// Easing curves: how a tween's progress (0 at the start, 1 at the end) maps to the share of the way
// from the start value to the end value.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// The eased share for progress t, clamped to 0..1; exactly 0 at t = 0 and 1 at t = 1 (Back and
// Elastic overshoot in between).
float Evaluate(Ease ease, float t);

} // namespace engine
