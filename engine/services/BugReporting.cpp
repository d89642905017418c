#include "engine/services/BugReporting.h"

#include "engine/core/Log.h"
#include "engine/services/detail/CrashReport.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <iterator>
#include <string>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr std::size_t kSignalCount = std::size(kCrashSignals);
constexpr std::size_t kAlternateStackSize = 64 * 1024; // room for the handler after a stack overflow

// Signal handlers belong to the process, so what they need lives at namespace scope: it is set up
// before a handler can run and only read inside one.
struct CrashHandlers {
    CrashReport report;
    const BugReporting* owner = nullptr;
    struct sigaction previous[kSignalCount] = {};
    std::terminate_handler previousTerminate = nullptr;
    bool ownAlternateStack = false; // the thread had none, so it runs on g_alternateStack
};
CrashHandlers g_handlers;
alignas(16) char g_alternateStack[kAlternateStackSize];
std::atomic_flag g_reported = ATOMIC_FLAG_INIT; // the first crash of a run is the one reported

std::int64_t NowUtc() noexcept {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec);
}

void ReportOnce(int signalNumber, const char* detail) noexcept {
    if (g_reported.test_and_set()) return;
    const std::int64_t now = NowUtc();
    char path[CrashReport::kPathCapacity];
    if (!g_handlers.report.Write(signalNumber, detail, now) || !g_handlers.report.PathFor(now, path)) return;
    constexpr char kSays[] = "crash report: ";
    if (::write(STDERR_FILENO, kSays, sizeof kSays - 1) < 0 ||
        ::write(STDERR_FILENO, path, std::strlen(path)) < 0)
        return;
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, "\n", 1);
}

void OnCrashSignal(int signalNumber, siginfo_t* info, void*) {
    ReportOnce(signalNumber, nullptr);
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (kCrashSignals[i] == signalNumber) sigaction(signalNumber, &g_handlers.previous[i], nullptr);
    // A signal that was sent (raise, abort, kill) is sent again, to the handler now restored; it
    // arrives once this one returns. A fault comes back by itself when the faulting instruction
    // runs again.
    if (!info || info->si_code <= 0) raise(signalNumber);
}

[[noreturn]] void OnTerminate() {
    std::string detail;
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            detail = std::string("uncaught exception: ") + e.what();
        } catch (...) {
            detail = "uncaught exception of an unknown type";
        }
    }
    ReportOnce(0, detail.c_str());
    if (const std::terminate_handler previous = g_handlers.previousTerminate) previous();
    std::abort();
}

void UseAlternateStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
    stack_t ours{};
    ours.ss_sp = g_alternateStack;
    ours.ss_size = sizeof g_alternateStack;
    g_handlers.ownAlternateStack = sigaltstack(&ours, nullptr) == 0;
}

void DropAlternateStack() {
    if (!g_handlers.ownAlternateStack) return;
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    sigaltstack(&off, nullptr);
    g_handlers.ownAlternateStack = false;
}

void Install(const BugReporting* owner, const std::filesystem::path& directory, const std::string& release) {
    if (!g_handlers.report.SetDirectory(directory)) {
        Log::Warning("BugReporting: the path of " + directory.string() + " is too long for crash reports");
        return;
    }
    g_handlers.report.SetRelease(release);
    const bool installed = g_handlers.owner != nullptr;
    g_handlers.owner = owner;
    if (installed) return; // the handlers stay; reports now go to the new directory
    g_reported.clear();
    CrashReport::PrepareBacktrace();
    UseAlternateStack();
    struct sigaction action {};
    action.sa_sigaction = OnCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i)
        sigaction(kCrashSignals[i], &action, &g_handlers.previous[i]);
    g_handlers.previousTerminate = std::set_terminate(OnTerminate);
}

void Uninstall(const BugReporting* owner) {
    if (g_handlers.owner != owner) return;
    for (std::size_t i = 0; i < kSignalCount; ++i)
        sigaction(kCrashSignals[i], &g_handlers.previous[i], nullptr);
    std::set_terminate(g_handlers.previousTerminate);
    DropAlternateStack();
    g_handlers.owner = nullptr;
}

} // namespace

BugReporting::BugReporting(std::filesystem::path directory, std::string release)
    : m_directory(std::move(directory)), m_release(std::move(release)) {}

BugReporting::~BugReporting() {
    Uninstall(this);
}

void BugReporting::ConfigureWithDefaults() {
    if (m_configured) return;
    m_configured = true;
    if (!m_directory.empty()) Install(this, m_directory, m_release);
}

} // namespace engine
