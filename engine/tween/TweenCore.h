#pragma once
// One running tween: its timeline (delay, duration, loops, ease) and how it ends. Subclasses say what
// it animates: Begin reads the start state, Apply sets the state for an eased share of the way.
// The TweenManager advances it, or a sequence seeks it; Tween handles change its settings.

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenTarget.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {

class TweenCore {
public:
    TweenCore(float duration, TweenTarget target);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Ease ease = Ease::OutQuad;
    float easeAmplitudeOrOvershoot = -1; // the ease's shape (see Evaluate); negative: its default
    float easePeriod = 0;                // 0: the ease's default
    int loops = 1;                       // plays in all; negative: endless; 0 counts as 1
    LoopType loopType = LoopType::Restart;
    float delay = 0;           // seconds before the first play, once
    bool unscaledTime = false; // advance with the unscaled frame time
    bool nested = false;       // driven by a sequence, not by the manager
    std::function<void()> onComplete;

    const void* TargetKey() const { return m_target.Key(); }
    bool IsActive() const { return m_active && m_target.Alive(); }   // neither finished, killed nor orphaned
    bool IsPlaying() const { return IsActive() && m_time >= delay; } // active and past its delay

    void Advance(float deltaTime) { Goto(m_time + deltaTime); }
    // Puts the tween at `time` seconds after it was started (its delay included). The start state is
    // read when the delay has passed; at or past the end the tween completes.
    void Goto(double time);
    // Ends the tween; `complete` first puts it in its end state and calls onComplete. Called from its
    // own Apply (a setter, a sequence's callback), it takes effect once that Apply has returned.
    void Kill(bool complete);
    // Plays it again from its start, whether running, finished or killed: the start state is read
    // anew, the delay and loops count afresh. False (and nothing changes) for a tween whose target is
    // gone, one driven by a sequence, one in its own Apply, or a sequence.
    bool Rewind();

    // Fixes what may not change once it runs (a sequence's items); the first Goto or Kill does it too.
    void Lock();
    bool IsLocked() const { return m_locked; }
    // Seconds from its start to its end, the delay included; endless loops count as one play.
    double FullDuration() const;
    // For a sequence driving it: the state `time` seconds into FullDuration (clamped), the start state
    // before its play, without ending it or calling onComplete. The start state is read the first time
    // `time` reaches the end of the delay.
    void Seek(double time);

protected:
    virtual void Begin() = 0;            // read the start state
    virtual void Apply(float share) = 0; // set the state for `share` of the way (0 start, 1 end)
    virtual void OnLock() {}             // the first Lock
    virtual void OnKilled() {}           // it has just ended, its end state set when completed
    // False when its parts end with it for good (a sequence's items).
    virtual bool CanRewind() const { return true; }

    long long Play() const { return m_play; } // which play (0 the first) the latest Apply was in
    void SetDuration(float seconds) { m_duration = std::max(seconds, 0.f); }
    void SetTarget(TweenTarget target) { m_target = std::move(target); }

private:
    enum class PendingKill { None, Stop, Complete };

    bool Endless() const { return loops < 0 && m_duration > 0; }
    int Plays() const { return std::max(loops, 1); }

    void Show(double played); // the eased share `played` seconds into the plays, before their end
    void ApplyAt(long long play, float share); // Apply, then a kill it asked for
    void Finish(bool complete);                // after it went inactive: end state, OnKilled, onComplete
    float EndShare() const;                    // where the last play ends (the start for an even yoyo)
    bool BeginOnce(); // reads the start state once; false when the tween died meanwhile

    float m_duration;
    TweenTarget m_target;
    double m_time = 0;
    long long m_play = 0;
    bool m_begun = false;
    bool m_locked = false;
    bool m_active = true;
    bool m_applying = false;
    PendingKill m_pendingKill = PendingKill::None;
};

} // namespace engine
