#pragma once
// A wait of scaled game time that a component polls each frame: over at the first frame after the
// one it started in whose time has reached the end, as a timed sequence would resume, but with no
// coroutine frame to allocate in the middle of play.

#include "engine/core/Time.h"

namespace Tandor::Tools {

class GameTimeDelay {
public:
    void Start(const engine::Time& time, double seconds) {
        m_until = time.time + seconds;
        m_startFrame = time.frameCount;
        m_running = true;
    }
    void Stop() { m_running = false; }
    // True once, in the frame the wait is over; it is then stopped.
    bool Over(const engine::Time& time) {
        if (!m_running || time.frameCount <= m_startFrame || time.time < m_until) return false;
        m_running = false;
        return true;
    }

private:
    double m_until = 0;
    long long m_startFrame = 0;
    bool m_running = false;
};

} // namespace Tandor::Tools
