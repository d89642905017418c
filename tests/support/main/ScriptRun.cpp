/*
 * Turns a script into a headless run and its state dumps into JSON objects. RunScript writes the
 * script to the scratch directory, starts the executable through Run, checks the outcome and
 * parses the dump file line by line.
 */
#include "support/main/ScriptRun.h"

#include "engine/platform/AtomicFile.h"

#include <filesystem>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

RunResult ScriptRunTest::Run(const std::string& arguments) const {
    return RunExecutable("--headless --data-dir " + Quote(DataDir().string()) + " " + arguments);
}

std::vector<nlohmann::ordered_json> ScriptRunTest::RunScript(const std::string& script,
                                                             const std::string& options) const {
    const fs::path file = Temp() / "test.script", dumps = Temp() / "dumps.jsonl";
    EXPECT_TRUE(engine::WriteFileAtomically(file, script));
    // Without this, a second call in one test could read the dumps of the first if its own run
    // wrote none.
    fs::remove(dumps);
    const RunResult run = Run("--seed 1 --clock " + std::to_string(kClock) + " --script " + Quote(file.string()) +
                              " --state-out " + Quote(dumps.string()) + " " + options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Wider than the check in RunExecutable: "error:" fails the test anywhere in the text, not
    // just at the start of a line.
    EXPECT_EQ(run.err.find("error:"), std::string::npos) << run.err;
    std::vector<nlohmann::ordered_json> states;
    std::istringstream lines(engine::ReadWholeFile(dumps).value_or(""));
    for (std::string line; std::getline(lines, line);)
        states.push_back(nlohmann::ordered_json::parse(line));
    return states;
}

std::string ScriptRunTest::CleanFirstLevel() {
    // One approach stroke, then a stroke right and back for each row, 11 lines in all. The first
    // row gives "drag 0.35 0.5 0.65 0.5 0.7" and "drag 0.65 0.5 0.35 0.5 0.7"; the last two rows
    // fall between the earlier ones, leaving 0.015 between neighbours.
    std::string lines = "drag 0.5 0.6 0.5 0.5 0.5\n";
    for (const char* y : {"0.5", "0.47", "0.53", "0.485", "0.515"})
        lines +=
            std::string("drag 0.35 ") + y + " 0.65 " + y + " 0.7\ndrag 0.65 " + y + " 0.35 " + y + " 0.7\n";
    return lines;
}

} // namespace testing_support
