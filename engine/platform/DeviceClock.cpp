#include "engine/platform/DeviceClock.h"

namespace engine {

namespace {
double SystemUtcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
} // namespace

DeviceClock::DeviceClock(std::optional<std::int64_t> startUtcSeconds)
    : m_startedAt(std::chrono::steady_clock::now()),
      m_startReading(startUtcSeconds ? static_cast<double>(*startUtcSeconds) : SystemUtcSeconds()) {}

double DeviceClock::NowUtcSeconds() const {
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_startedAt).count();
    return m_startReading + elapsed + m_offset;
}

void DeviceClock::Advance(double seconds) {
    m_offset += seconds;
}

} // namespace engine
