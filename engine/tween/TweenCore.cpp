#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

TweenCore::TweenCore(float duration, TweenTarget target)
    : m_duration(std::max(duration, 0.f)), m_target(std::move(target)) {}

void TweenCore::Goto(double time) {
    if (!IsActive()) return;
    m_time = std::max(time, 0.0);
    if (m_time < delay) return;
    if (!BeginOnce()) return;
    const double played = m_time - delay;
    if (Endless() || played < static_cast<double>(m_duration) * Plays()) {
        Apply(ShareAt(played));
        return;
    }
    Kill(true);
}

void TweenCore::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete && !BeginOnce()) return;
    // Inactive before any call out, so that a setter or callback killing it again does nothing.
    m_active = false;
    if (!complete) return;
    Apply(EndShare());
    if (!m_target.Alive()) return;
    // Moved out: the callback may replace the tween's callback while it runs.
    if (const auto callback = std::exchange(onComplete, nullptr)) callback();
}

bool TweenCore::BeginOnce() {
    if (!m_begun) {
        m_begun = true;
        Begin();
    }
    return IsActive();
}

float TweenCore::ShareAt(double played) const {
    const double duration = m_duration;
    const double play = std::floor(played / duration);
    const auto position = static_cast<float>((played - play * duration) / duration);
    const bool backward = loopType == LoopType::Yoyo && std::fmod(play, 2.0) == 1.0;
    return Evaluate(ease, backward ? 1 - position : position);
}

float TweenCore::EndShare() const {
    if (Endless()) return 1;
    const bool backward = loopType == LoopType::Yoyo && (Plays() - 1) % 2 == 1;
    return backward ? 0.f : 1.f;
}

} // namespace engine
