#pragma once
// The crash report file. Its directory is fixed beforehand, and Write() uses async-signal-safe calls
// only (arithmetic, open, write, close, backtrace, backtrace_symbols_fd, fork, execve, waitpid), so
// a signal handler may call it. A report is "crash-YYYYMMDDTHHMMSSZ.txt" (UTC); a second report in
// the same second is appended to the same file. It names the release and the executable's build id,
// and where addr2line is installed, adds the source lines of the executable's frames.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class CrashReport {
public:
    static constexpr std::size_t kPathCapacity = 4096;

    // Reports go to `directory`; false (and no reports) when its path does not fit.
    bool SetDirectory(const std::filesystem::path& directory);
    bool HasDirectory() const { return m_prefixLength > 0; }
    // The name and version the report gives (cut to fit); also reads the executable's build id.
    void SetRelease(const std::string& release);

    // Writes a report of `signalNumber` (0: std::terminate) with an optional `detail` line, dated
    // `utcSeconds`, then the calling thread's backtrace. False when the file cannot be opened.
    bool Write(int signalNumber, const char* detail, std::int64_t utcSeconds) const noexcept;

    // The report's path for a crash at `utcSeconds`, into `path` (kPathCapacity bytes).
    bool PathFor(std::int64_t utcSeconds, char* path) const noexcept;

    static const char* SignalName(int signalNumber) noexcept; // "SIGSEGV", ...; none for others

    // Loads what backtrace() needs, so that its first call does not allocate inside a handler.
    static void PrepareBacktrace() noexcept;

private:
    void WriteSourceLines(int fd, void* const* frames, int count) const noexcept;

    char m_prefix[kPathCapacity] = {}; // "<directory>/crash-"
    std::size_t m_prefixLength = 0;
    char m_release[128] = {};
    char m_buildId[80] = {};   // hex; empty when the executable has none
    std::uintptr_t m_base = 0; // where the executable is loaded, and the end of its image
    std::uintptr_t m_end = 0;
    bool m_addr2line = false;
    char m_executable[kPathCapacity] = {}; // for addr2line: /proc/self/exe would name addr2line there
};

} // namespace engine
