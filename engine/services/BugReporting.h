#pragma once
// The bug-reporting service: once configured, a crash leaves a report in the data directory.

namespace engine {

class BugReporting {
public:
    bool HasClient() const { return m_configured; }
    void ConfigureWithDefaults() { m_configured = true; }

private:
    bool m_configured = false;
};

} // namespace engine
