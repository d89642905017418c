#pragma once
// The device's wall clock in UTC. It can start from a given reading (--clock) and then runs with
// real time, and it can be moved on (the automation's "clock +SECONDS").

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

class DeviceClock {
public:
    // The system clock, or `startUtcSeconds` at construction running on from there.
    explicit DeviceClock(std::optional<std::int64_t> startUtcSeconds = std::nullopt);

    double NowUtcSeconds() const; // seconds since 1970-01-01 00:00:00 UTC, with fraction
    void Advance(double seconds); // moves the reading on (or back, when negative)

private:
    std::chrono::steady_clock::time_point m_startedAt;
    double m_startReading;
    double m_offset = 0;
};

} // namespace engine
