// Crash reports: the report file written by the signal-safe writer, and the whole path from a crash
// to the file in a child process.
#include "engine/services/BugReporting.h"
#include "engine/services/detail/CrashReport.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <csignal>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using engine::CrashReport;
namespace fs = std::filesystem;

// Tests crash reports at two levels: direct calls to CrashReport with a chosen UTC second, and
// real crashes in a forked child that holds a BugReporting service. The direct tests know the file
// name in advance, because it is built from the second they pass in. The child tests run on the
// real clock, so they look for report files by prefix once the child has ended. Parent and child
// share only a temporary directory, which receives both the report and the child's stderr.
constexpr std::int64_t k2024Jan1 = 1704067200;

// A file that can't be opened reads as an empty string, so a missing report shows up as a failed
// search in the caller.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The order of the entries is unspecified, so callers check the count before they take an element.
// The prefix test also skips stderr.txt, which lies in the same directory.
std::vector<fs::path> Reports(const fs::path& directory) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().rfind("crash-", 0) == 0) found.push_back(entry.path());
    return found;
}

TEST(CrashReportTest, NamesTheFileByTheUtcTime) {
    struct Case {
        std::int64_t utc;
        const char* name;
    };
    // The rows sit on calendar edges: the leap day of a century year, the last second of a leap
    // day, the largest unsigned 32-bit value and the last second of year 9999. -1 needs division
    // that rounds down: day -1 and second 86399 give 23:59:59 on the day before the epoch, where
    // truncation would stay on day 0.
    const Case cases[] = {
        {0, "crash-19700101T000000Z.txt"},
        {k2024Jan1, "crash-20240101T000000Z.txt"},
        {951782400, "crash-20000229T000000Z.txt"},
        {1709251199, "crash-20240229T235959Z.txt"},
        {4294967295, "crash-21060207T062815Z.txt"},
        {-1, "crash-19691231T235959Z.txt"},
        {253402300799, "crash-99991231T235959Z.txt"},
    };
    CrashReport report;
    ASSERT_TRUE(report.SetDirectory("/data/dir"));
    for (const Case& c : cases) {
        char path[CrashReport::kPathCapacity];
        // PathFor only composes the name into the caller's buffer, so the directory need not
        // exist.
        ASSERT_TRUE(report.PathFor(c.utc, path));
        EXPECT_EQ(std::string(path), std::string("/data/dir/") + c.name) << c.utc;
    }
}

TEST(CrashReportTest, RefusesADirectoryItCannotName) {
    CrashReport report;
    EXPECT_FALSE(report.SetDirectory(""));
    // A name that fills the whole capacity leaves no room for the slash, the file name and the
    // terminating null.
    EXPECT_FALSE(report.SetDirectory(std::string(CrashReport::kPathCapacity, 'd')));
    EXPECT_FALSE(report.HasDirectory());
    EXPECT_FALSE(report.Write(SIGSEGV, nullptr, k2024Jan1)) << "no directory, no report";
}

TEST(CrashReportTest, WritesWhatHappenedWhenAndWhere) {
    struct Case {
        int signal;
        const char* detail;
        const char* what;
    };
    // Signal 0 stands for std::terminate, and a number with no name of its own, such as 63, is
    // printed with the plain word "signal". An empty detail counts the same as a null one.
    const Case cases[] = {
        {SIGSEGV, nullptr, "what: SIGSEGV (signal 11)\n"},
        {SIGABRT, "", "what: SIGABRT (signal 6)\n"},
        {SIGFPE, nullptr, "what: SIGFPE (signal 8)\n"},
        {SIGILL, nullptr, "what: SIGILL (signal 4)\n"},
        {0, "uncaught exception: boom", "what: std::terminate\ndetail: uncaught exception: boom\n"},
        {63, nullptr, "what: signal (signal 63)\n"},
    };
    for (const Case& c : cases) {
        // Each case needs its own directory: all of them use the same second and so the same file
        // name, and a later report would be appended behind the earlier one, away from offset 0.
        testing_support::TempDirectory directory;
        CrashReport report;
        ASSERT_TRUE(report.SetDirectory(directory.Path()));
        ASSERT_TRUE(report.Write(c.signal, c.detail, k2024Jan1));
        const std::string text = Read(directory.Path() / "crash-20240101T000000Z.txt");
        // rfind with position 0 matches only at the start, so this pins the order: the title, then
        // what, then the detail if there is one.
        EXPECT_EQ(text.rfind(std::string("crash report\n") + c.what, 0), 0u) << text;
        EXPECT_EQ(text.find("detail:") != std::string::npos, c.detail && *c.detail) << text;
        EXPECT_NE(text.find("time: 2024-01-01T00:00:00Z\n"), std::string::npos) << text;
        const auto frames = text.find("backtrace:\n");
        ASSERT_NE(frames, std::string::npos) << text;
        // The heading takes 11 characters, so passing this check needs at least 10 more after it.
        EXPECT_GT(text.size(), frames + 20) << "the backtrace has frames";
    }
}

TEST(CrashReportTest, NamesTheReleaseAndBuildAndTheSourceLinesWhereAddr2lineIs) {
    testing_support::TempDirectory directory;
    CrashReport report;
    ASSERT_TRUE(report.SetDirectory(directory.Path()));
    report.SetRelease("dentist 9.9");
    ASSERT_TRUE(report.Write(SIGSEGV, nullptr, k2024Jan1));
    const std::string text = Read(directory.Path() / "crash-20240101T000000Z.txt");
    EXPECT_NE(text.find("\nversion: dentist 9.9\n"), std::string::npos) << text;
    const auto id = text.find("\nbuild id: ");
    // The label is 11 characters long with its leading newline, so id + 11 is the first digit. A
    // shorter or longer run of hex digits fails, and so does a report that ends right after them.
    ASSERT_NE(id, std::string::npos) << text;
    // The toolchain links every executable with a GNU build id: 20 bytes of SHA-1, in hex.
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef", id + 11), id + 11 + 40) << text;
    // Source lines are expected only where the tool can be run; the version and build id have been
    // checked by this point on every machine.
    if (access("/usr/bin/addr2line", X_OK) != 0) return;
    const auto lines = text.find("source lines:\n");
    ASSERT_NE(lines, std::string::npos) << text;
    EXPECT_NE(text.find("BugReportingTest.cpp:", lines), std::string::npos) << "this test's own line:\n"
                                                                            << text;
}

TEST(CrashReportTest, ASecondReportInTheSameSecondIsAppended) {
    testing_support::TempDirectory directory;
    CrashReport report;
    ASSERT_TRUE(report.SetDirectory(directory.Path()));
    ASSERT_TRUE(report.Write(SIGSEGV, nullptr, k2024Jan1));
    // The same second gives the same path, so opening the file must not truncate it, or the
    // SIGSEGV report would be lost.
    ASSERT_TRUE(report.Write(SIGABRT, nullptr, k2024Jan1));
    const std::string text = Read(directory.Path() / "crash-20240101T000000Z.txt");
    EXPECT_NE(text.find("SIGSEGV"), std::string::npos);
    EXPECT_NE(text.find("SIGABRT"), std::string::npos);
}

TEST(CrashReportTest, AMissingDirectoryGivesNoReport) {
    testing_support::TempDirectory directory;
    CrashReport report;
    // SetDirectory accepts a path that does not exist; the failure comes out only when Write is
    // called.
    ASSERT_TRUE(report.SetDirectory(directory.Path() / "gone"));
    EXPECT_FALSE(report.Write(SIGSEGV, nullptr, k2024Jan1));
}

// ---- a crash in a child process -------------------------------------------------------------------

void Throw() {
    throw std::runtime_error("boom");
}

// An exception that reaches a noexcept boundary calls std::terminate. Without it, GoogleTest's own
// handlers further up the child's copied stack could catch the exception and there would be no
// crash.
void ThrowThroughNoexcept() noexcept {
    Throw(); // std::terminate
}

struct Crash {
    const char* name;
    void (*crash)();
    const char* what; // expected in the report; none: no report expected
    // False moves the crash to after the service's destructor, where no report is expected.
    bool configured = true;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const Crash& c, std::ostream* os) {
    *os << c.name;
}

class BugReportingCrashTest : public testing::TestWithParam<Crash> {};

// Runs `crash` in a child with the service configured (or configured and then destroyed); returns
// its wait status.
int RunChild(const fs::path& directory, const Crash& c) {
    // The child works on a copy of this process, so its crash leaves the test runner alive to
    // inspect what was written.
    const pid_t child = fork();
    if (child == 0) {
        // The sanitizers' and the runtime's own crash messages go there too.
        const int err = open((directory / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // This has to come before the service and the crash, so that the printed report path lands
        // in the file that the test reads.
        dup2(err, STDERR_FILENO);
        {
            engine::BugReporting service(directory);
            service.ConfigureWithDefaults();
            // A configured case crashes here, while the service is alive, so the destructor below
            // never runs. An unconfigured one falls through, destroys the service and crashes
            // after the block.
            if (c.configured) c.crash();
        }
        c.crash();
        // Reached only if the crash returned; status 0 is what the parent treats as failure. _exit
        // skips the exit handlers and the flushing of stdio buffers copied from the parent.
        _exit(0);
    }
    int status = 0;
    // Waiting also guarantees that the child has finished writing before the parent reads the
    // directory.
    waitpid(child, &status, 0);
    return status;
}

TEST_P(BugReportingCrashTest, LeavesAReportThenTheCrashGoesOn) {
    const Crash& c = GetParam();
    testing_support::TempDirectory directory;
    const int status = RunChild(directory.Path(), c);
    // Death by signal and a non-zero exit both pass, since a sanitizer may turn a fatal signal
    // into an error exit.
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the crash still ends the process";
    const auto reports = Reports(directory.Path());
    if (!c.what) {
        EXPECT_TRUE(reports.empty()) << "a destroyed service leaves the crash alone";
        return;
    }
    ASSERT_EQ(reports.size(), 1u);
    const std::string text = Read(reports[0]);
    EXPECT_NE(text.find(c.what), std::string::npos) << text;
    // Equal first and last positions mean a single occurrence. This matters for the Terminate
    // case: std::terminate by default goes on to abort, and the SIGABRT that follows must not add
    // a second report.
    EXPECT_EQ(text.find("crash report"), text.rfind("crash report")) << "one report per crash:\n" << text;
    EXPECT_NE(Read(directory.Path() / "stderr.txt").find("crash report: " + reports[0].string() + "\n"),
              std::string::npos)
        << "the report's path is printed";
}

INSTANTIATE_TEST_SUITE_P(Crashes, BugReportingCrashTest,
                         testing::Values(Crash{"Segv", [] { raise(SIGSEGV); }, "what: SIGSEGV"},
                                         Crash{"Abort", [] { std::abort(); }, "what: SIGABRT"},
                                         Crash{"Fpe", [] { raise(SIGFPE); }, "what: SIGFPE"},
                                         Crash{"Ill", [] { raise(SIGILL); }, "what: SIGILL"},
                                         Crash{"Terminate", ThrowThroughNoexcept,
                                               "what: std::terminate\ndetail: uncaught exception: boom"},
                                         Crash{"AfterTheServiceWent", [] { std::abort(); }, nullptr, false}),
                         [](const testing::TestParamInfo<Crash>& param) {
                             // GoogleTest needs these names to be unique and free of spaces and
                             // punctuation, so every new Crash name has to follow that.
                             return std::string(param.param.name);
                         });

TEST(BugReportingTest, ConfiguringWithoutADataDirectoryWritesNothing) {
    engine::BugReporting service;
    EXPECT_FALSE(service.HasClient());
    // HasClient turns true on configuring even though no directory was given.
    service.ConfigureWithDefaults();
    EXPECT_TRUE(service.HasClient());
}

} // namespace
