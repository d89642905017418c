#pragma once
// A handle to a running tween. It reads as dead once the tween has finished, been killed or lost its
// target; every operation on a dead handle does nothing. Set-up calls chain:
//     Tweens::To(...).SetEase(Ease::InOutCubic).SetLoops(-1, LoopType::Yoyo).OnComplete(fn);
// A tween put into a Sequence is driven by it: it lives while the sequence does, and its settings
// count only when changed before the sequence starts.

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class TweenCore;

class Tween {
public:
    Tween() = default; // dead
    explicit Tween(std::weak_ptr<TweenCore> core) : m_core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    // With a shape (see Evaluate): OutElastic's amplitude and period, or a Back ease's overshoot.
    Tween& SetEase(Ease ease, float amplitudeOrOvershoot, float period = 0);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart); // plays in all; -1 endless
    Tween& SetDelay(float seconds);                                // before the first play, once
    Tween& SetUnscaledTime(bool unscaled = true);                  // ignore the time scale
    Tween& OnComplete(std::function<void()> callback);             // once, when it ends in its end state

    bool IsActive() const;            // not yet finished, killed or orphaned
    bool IsPlaying() const;           // active and past its delay
    void Kill(bool complete = false); // complete: jump to the end state and call OnComplete first
    void Complete() { Kill(true); }

protected:
    std::shared_ptr<TweenCore> Live() const; // none when dead

private:
    friend class Sequence;  // takes in the tweens it drives
    friend class KeptTween; // keeps one alive for replays

    std::weak_ptr<TweenCore> m_core;
};

} // namespace engine
