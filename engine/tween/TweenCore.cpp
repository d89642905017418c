/*
 * Turns elapsed time into an eased share and hands it to the subclass's Apply. Goto completes the
 * tween when its time runs out, while Seek leaves it active for the sequence to move either way.
 * Both lock the settings, read the start state once and go through ApplyAt. Finish runs only after
 * m_active is false.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

TweenCore::TweenCore(float duration, TweenTarget target)
    : m_duration(std::max(duration, 0.f)), m_target(std::move(target)) {}

void TweenCore::Goto(double time) {
    if (!IsActive()) return;
    Lock();
    m_time = std::max(time, 0.0);
    if (m_time < delay) return;
    if (!BeginOnce()) return;
    const double played = m_time - delay;
    // With delay 1, duration 2 and 3 loops, time 6 gives 5 of 6 seconds and shows; time 7
    // completes. A zero duration completes here at once, so Show never divides by zero.
    if (Endless() || played < static_cast<double>(m_duration) * Plays()) {
        Show(played);
        return;
    }
    Kill(true);
}

void TweenCore::Seek(double time) {
    if (!IsActive()) return;
    Lock();
    m_time = std::clamp(time, 0.0, FullDuration());
    if (m_time < delay && !m_begun) return;
    if (!BeginOnce()) return;
    const double played = m_time - delay;
    const int plays = Endless() ? 1 : Plays();
    // Sought back into the delay after it had begun: the start state is put back.
    if (played < 0) {
        ApplyAt(0, 0);
    } else if (played >= static_cast<double>(m_duration) * plays) {
        ApplyAt(plays - 1, EndShare());
    } else {
        Show(played);
    }
}

void TweenCore::Kill(bool complete) {
    if (!IsActive()) return;
    if (m_applying) {
        // Finishing now would apply the end state under the Apply still running.
        m_active = false;
        m_pendingKill = complete ? PendingKill::Complete : PendingKill::Stop;
        return;
    }
    if (complete) {
        Lock();
        // Completed during its delay, a tween has not read its start state yet. Begin may itself
        // end the tween, leaving nothing to finish.
        if (!BeginOnce()) return;
    }
    // Inactive before any call out, so that a setter or callback killing it again does nothing.
    m_active = false;
    Finish(complete);
}

// The lock stays set, so OnLock does not run again, and a completion callback already called is
// not restored.
bool TweenCore::Rewind() {
    if (!m_target.Alive() || nested || m_applying || !CanRewind()) return false;
    m_time = 0;
    m_play = 0;
    m_begun = false;
    m_active = true;
    m_pendingKill = PendingKill::None;
    return true;
}

void TweenCore::Lock() {
    if (m_locked) return;
    m_locked = true;
    OnLock();
}

double TweenCore::FullDuration() const {
    return delay + static_cast<double>(m_duration) * (Endless() ? 1 : Plays());
}

void TweenCore::Finish(bool complete) {
    if (complete && m_target.Alive()) {
        // An endless tween ends in the play it is in; a finite one after its last.
        ApplyAt(Endless() ? m_play : Plays() - 1, EndShare());
    }
    OnKilled();
    // Asked again, since setting the end state or OnKilled may have destroyed the target.
    if (!complete || !m_target.Alive()) return;
    // Moved out: the callback may replace the tween's callback while it runs.
    if (const auto callback = std::exchange(onComplete, nullptr)) callback();
}

void TweenCore::ApplyAt(long long play, float share) {
    m_play = play;
    m_applying = true;
    Apply(share);
    m_applying = false;
    // Cleared before Finish, which calls ApplyAt again and would otherwise meet the same kill
    // without end.
    const PendingKill pending = std::exchange(m_pendingKill, PendingKill::None);
    if (pending != PendingKill::None) Finish(pending == PendingKill::Complete);
}

bool TweenCore::BeginOnce() {
    if (!m_begun) {
        m_begun = true;
        Begin();
    }
    return IsActive();
}

void TweenCore::Show(double played) {
    const double duration = m_duration;
    const auto play = static_cast<long long>(std::floor(played / duration));
    // With duration 2, 3.5 seconds played is play 1 at 0.75; a yoyo runs that play backward and
    // eases 0.25.
    const auto position = static_cast<float>((played - static_cast<double>(play) * duration) / duration);
    const bool backward = loopType == LoopType::Yoyo && play % 2 == 1;
    ApplyAt(play, Evaluate(ease, backward ? 1 - position : position, easeAmplitudeOrOvershoot, easePeriod));
}

float TweenCore::EndShare() const {
    if (Endless()) return 1;
    const bool backward = loopType == LoopType::Yoyo && (Plays() - 1) % 2 == 1;
    return backward ? 0.f : 1.f;
}

} // namespace engine
