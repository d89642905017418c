#pragma once
// A fixture for end-to-end runs of automation scripts: the executable headless on the test's data
// directory, with the state dumps each script leaves, and the script lines that play the first level.

#include "support/main/DentistProcess.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class ScriptRunTest : public DentistProcessTest {
protected:
    static constexpr std::int64_t kClock = 1704196800; // 2024-01-02 12:00:00 UTC
    // The menu's cover is gone after a second; the HUD has taken over two seconds after the start.
    static constexpr const char* kStart = "wait 1.5\nclick Start\nwait 2\n";
    // Sweeps the spray up and down over the gums, one counted hit a second.
    static constexpr const char* kScrapeGums = "drag 0.5 0.6 0.5 0.75 1.5\ndrag 0.5 0.75 0.5 0.45 1.5\n"
                                               "drag 0.5 0.45 0.5 0.3 1.5\ndrag 0.5 0.3 0.5 0.75 1.5\n";

    // Runs the executable headless on the test's data directory; `arguments` are quoted already.
    RunResult Run(const std::string& arguments) const;
    // Runs `script` with --seed 1 and --clock, expecting a clean run; its dumps, one object a line,
    // from --state-out.
    std::vector<nlohmann::ordered_json> RunScript(const std::string& script, const std::string& options = "") const;
    // Lines that clean the first level's two stained front teeth: the spray goes up to them and
    // sweeps across in five rows.
    static std::string CleanFirstLevel();
};

} // namespace testing_support
