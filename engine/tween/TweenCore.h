#pragma once
// One running tween: its timeline (delay, duration, loops, ease) and how it ends. Subclasses say what
// it animates: Begin reads the start state, Apply sets the state for an eased share of the way.
// The TweenManager advances it; Tween handles change its settings.

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenTarget.h"

#include <algorithm>
#include <functional>

namespace engine {

class TweenCore {
public:
    TweenCore(float duration, TweenTarget target);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Ease ease = Ease::OutQuad;
    int loops = 1; // plays in all; negative: endless; 0 counts as 1
    LoopType loopType = LoopType::Restart;
    float delay = 0;           // seconds before the first play, once
    bool unscaledTime = false; // advance with the unscaled frame time
    std::function<void()> onComplete;

    const void* TargetKey() const { return m_target.Key(); }
    bool IsActive() const { return m_active && m_target.Alive(); }   // neither finished, killed nor orphaned
    bool IsPlaying() const { return IsActive() && m_time >= delay; } // active and past its delay

    void Advance(float deltaTime) { Goto(m_time + deltaTime); }
    // Puts the tween at `time` seconds after it was started (its delay included). The start state is
    // read when the delay has passed; at or past the end the tween completes.
    void Goto(double time);
    // Ends the tween; `complete` first puts it in its end state and calls onComplete.
    void Kill(bool complete);

protected:
    virtual void Begin() = 0;            // read the start state
    virtual void Apply(float share) = 0; // set the state for `share` of the way (0 start, 1 end)

private:
    bool Endless() const { return loops < 0 && m_duration > 0; }
    int Plays() const { return std::max(loops, 1); }
    float ShareAt(double played) const; // eased share `played` seconds into the first play
    float EndShare() const;             // where the last play ends (the start for an even yoyo)
    bool BeginOnce();                   // reads the start state once; false when the tween died meanwhile

    float m_duration;
    TweenTarget m_target;
    double m_time = 0;
    bool m_begun = false;
    bool m_active = true;
};

} // namespace engine
