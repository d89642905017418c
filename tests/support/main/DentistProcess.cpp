/*
 * Runs the executable through the shell with both output streams sent to files in the scratch
 * directory, then reads them back into a RunResult and checks the error lines. The save file is
 * read separately, after a run has left one.
 */
#include "support/main/DentistProcess.h"

#include "engine/platform/AtomicFile.h"
#include "engine/serialization/NrbfString.h"
#include "support/engine/ExpectedLogErrors.h"

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

namespace testing_support {
namespace {
// The engine log writes "error: MESSAGE" lines to standard error; nothing else of ours starts so.
void CheckErrorLines(const std::string& err) {
    constexpr std::string_view kPrefix = "error: ";
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(kPrefix))
            CheckErrorLine(line.substr(kPrefix.size()), "dentist's standard error");
}
} // namespace

void DentistProcessTest::SetUp() {
    const char* exe = std::getenv("DENTIST_EXE");
    // An empty value counts as unset. The skip returns from here, so m_exe stays empty and the
    // test body does not run.
    if (!exe || !*exe) GTEST_SKIP() << "DENTIST_EXE is not set; run through CTest";
    m_exe = exe;
}

RunResult DentistProcessTest::RunExecutable(const std::string& arguments,
                                            const std::string& environment) const {
    const std::filesystem::path out = Temp() / "stdout.txt", err = Temp() / "stderr.txt";
    // With environment "A=1" and arguments "--x" this gives: A=1 'EXE' --x >'.../stdout.txt'
    // 2>'.../stderr.txt'. Each run overwrites the output of the one before.
    const std::string command = environment + " " + Quote(m_exe) + " " + arguments + " >" +
                                Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(command.c_str());
    RunResult result;
    // std::system returns a wait status, not the exit code, so it has to be unpacked; -1 means
    // that no child could be started or waited for.
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = engine::ReadWholeFile(out).value_or("");
    result.err = engine::ReadWholeFile(err).value_or("");
    CheckErrorLines(result.err);
    return result;
}

std::optional<nlohmann::ordered_json> DentistProcessTest::ReadSave() const {
    const auto bytes = engine::ReadWholeFile(SaveFile());
    const auto text = bytes ? engine::DecodeNrbfString(*bytes) : std::nullopt;
    if (!text) return std::nullopt;
    // Text that decodes but is not valid JSON throws here instead of giving nullopt.
    return nlohmann::ordered_json::parse(*text);
}

} // namespace testing_support
