#pragma once
// The bug-reporting service: once configured, a crash (SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS or
// std::terminate) leaves a report in the data directory (see CrashReport.h), then the crash takes
// its course: the handlers that were there before run, the default one ends the process. The
// report's path is printed on standard error.
// Signal handlers belong to the process, so the service configured last owns them until it is
// destroyed. Without a data directory it configures without writing anything.

#include <filesystem>
#include <string>

namespace engine {

class BugReporting {
public:
    // Crash reports go to `directory` and name `release` (the application's name and version).
    explicit BugReporting(std::filesystem::path directory = {}, std::string release = {});
    ~BugReporting(); // takes its handlers back out
    BugReporting(const BugReporting&) = delete;
    BugReporting& operator=(const BugReporting&) = delete;

    bool HasClient() const { return m_configured; }
    void ConfigureWithDefaults(); // installs the crash handlers; again: nothing more happens

private:
    std::filesystem::path m_directory;
    std::string m_release;
    bool m_configured = false;
};

} // namespace engine
