/*
 * Each call locks the handle's weak pointer through Live for just its own length, so a handle
 * keeps no tween alive; settings go straight into the core's fields, read as it runs.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

namespace engine {

std::shared_ptr<TweenCore> Tween::Live() const {
    auto core = m_core.lock();
    // A core can still be held by its manager after it has ended, so existing is not enough.
    return core && core->IsActive() ? core : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    // The -1 and 0 also undo a shape set earlier.
    return SetEase(ease, -1, 0);
}

Tween& Tween::SetEase(Ease ease, float amplitudeOrOvershoot, float period) {
    if (const auto core = Live()) {
        core->ease = ease;
        core->easeAmplitudeOrOvershoot = amplitudeOrOvershoot;
        core->easePeriod = period;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (const auto core = Live()) {
        core->loops = loops;
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto core = Live()) core->delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (const auto core = Live()) core->unscaledTime = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto core = Live()) core->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto core = Live();
    return core && core->IsPlaying();
}

void Tween::Kill(bool complete) {
    // The local shared pointer keeps the core alive while its callback runs.
    if (const auto core = Live()) core->Kill(complete);
}

} // namespace engine
