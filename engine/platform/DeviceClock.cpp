/*
 * Computes the time as a sum: the start reading, the frame steps, the real time since
 * FollowRealTime and the moves by Advance. Switching to real time keeps the steps made so far, so
 * the reading does not jump.
 */
#include "engine/platform/DeviceClock.h"

namespace engine {

namespace {
double SystemUtcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
} // namespace

DeviceClock::DeviceClock(std::optional<std::int64_t> startUtcSeconds)
    : m_startReading(startUtcSeconds ? static_cast<double>(*startUtcSeconds) : SystemUtcSeconds()) {}

double DeviceClock::NowUtcSeconds() const {
    const double real =
        m_realSince ? std::chrono::duration<double>(std::chrono::steady_clock::now() - *m_realSince).count()
                    : 0.0;
    return m_startReading + m_stepped + real + m_moved;
}

void DeviceClock::Advance(double seconds) {
    m_moved += seconds;
}

void DeviceClock::Step(double seconds) {
    if (!m_realSince) m_stepped += seconds;
}

void DeviceClock::FollowRealTime() {
    // A second call must not restart the measurement, or the real time already elapsed would drop
    // out of the reading.
    if (!m_realSince) m_realSince = std::chrono::steady_clock::now();
}

} // namespace engine
