/*
 * A thin handle over a SequenceCore, which does the timeline work. Each building call first turns
 * the weak reference into a shared one for its own duration, so a dead sequence ignores the call
 * and still returns itself for chaining. The setters shared with Tween forward to it and differ in
 * returning a Sequence, so Append and the like can follow them.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/SequenceCore.h"

#include <utility>

namespace engine {

Sequence::Sequence(std::weak_ptr<SequenceCore> core) : Tween(std::weak_ptr<TweenCore>(std::move(core))) {}

std::shared_ptr<SequenceCore> Sequence::LiveSequence() const {
    // Only CreateSequence makes Sequence handles, each on a SequenceCore.
    return std::static_pointer_cast<SequenceCore>(Live());
}

Sequence& Sequence::Append(Tween tween) {
    const auto sequence = LiveSequence();
    // Both handles must be live. The item's core is passed on as a shared pointer, so the sequence
    // can own what it plays.
    if (auto core = tween.Live(); sequence && core) sequence->Append(std::move(core));
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    const auto sequence = LiveSequence();
    if (auto core = tween.Live(); sequence && core) sequence->Join(std::move(core));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    const auto sequence = LiveSequence();
    if (auto core = tween.Live(); sequence && core) sequence->Insert(atSeconds, std::move(core));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto sequence = LiveSequence()) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (const auto sequence = LiveSequence()) sequence->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // An empty function is dropped here, as calling it later from the timeline would throw.
    if (const auto sequence = LiveSequence(); sequence && callback)
        sequence->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (const auto sequence = LiveSequence(); sequence && callback) {
        sequence->InsertCallback(atSeconds, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::SetTarget(const void* target) {
    // Needed for kills by target, since the core is created without a target of its own.
    if (const auto sequence = LiveSequence()) sequence->SetKey(target);
    return *this;
}

Sequence& Sequence::SetEase(Ease ease) {
    Tween::SetEase(ease);
    return *this;
}

Sequence& Sequence::SetEase(Ease ease, float amplitudeOrOvershoot, float period) {
    Tween::SetEase(ease, amplitudeOrOvershoot, period);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetUnscaledTime(bool unscaled) {
    Tween::SetUnscaledTime(unscaled);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

namespace Tweens {

Sequence CreateSequence(World& world) {
    auto core = std::make_shared<SequenceCore>();
    // The returned handle is weak, so once this function returns, the core lives on through the
    // reference given to the manager.
    TweenManager::Of(world).Add(core);
    return Sequence(core);
}

} // namespace Tweens
} // namespace engine
