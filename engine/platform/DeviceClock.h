#pragma once
// The device's wall clock in UTC. It starts from a given reading (--clock) or from the system time
// read once, and moves on in one of two paces:
//   stepped (the default): only by Step and Advance. A backend whose frames have a fixed length
//     steps it by each frame's time, so that a run reads the same times on any machine, however
//     slow or loaded;
//   real: also with the machine's steady clock, from the moment it is set so (the window's
//     measured frames).
// Advance moves the reading in either pace (the automation's "clock +SECONDS", a test's jump).

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

class DeviceClock {
public:
    // Stepped, reading `startUtcSeconds`, or the system time when none.
    explicit DeviceClock(std::optional<std::int64_t> startUtcSeconds = std::nullopt);

    double NowUtcSeconds() const; // seconds since 1970-01-01 00:00:00 UTC, with fraction
    void Advance(double seconds); // moves the reading on (or back, when negative)

    void Step(double seconds); // a frame's time on a stepped clock; a real one ignores it
    void FollowRealTime();     // from now on it runs with real time (from its current reading)
    bool FollowsRealTime() const { return m_realSince.has_value(); }

private:
    double m_startReading;
    double m_stepped = 0; // kept apart from the moves, so that many small steps add up exactly
    double m_moved = 0;
    std::optional<std::chrono::steady_clock::time_point> m_realSince; // real pace only
};

} // namespace engine
