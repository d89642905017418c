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
// The same with a shape: `amplitudeOrOvershoot` is the Back eases' overshoot (default 1.70158, 0 none)
// or OutElastic's amplitude (default 1; below 1 counts as 1); `period` is OutElastic's period in
// shares of the play (default 0.3). A negative amplitude or overshoot, or a period of 0 or less, picks
// the default; the other eases ignore both.
float Evaluate(Ease ease, float t, float amplitudeOrOvershoot, float period);

} // namespace engine
