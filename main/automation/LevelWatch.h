#pragma once
// Listens to the level run's events for the automation: the progress sent last and how the level
// ended.

#include "main/automation/Subscription.h"

#include <optional>

namespace dentist::automation {

class LevelWatch {
public:
    LevelWatch();

    std::optional<float> LastProgress() const { return m_progress; } // none before the first
    long long ProgressReports() const { return m_reports; }          // since construction
    std::optional<bool> LevelEnd() const { return m_won; }           // win; none until a level ends
    void ForgetLevelEnd() { m_won.reset(); }                         // for the next level

private:
    std::optional<float> m_progress;
    long long m_reports = 0;
    std::optional<bool> m_won;
    Subscription<float> m_onProgress;
    Subscription<bool, float> m_onLevelEnd;
};

} // namespace dentist::automation
