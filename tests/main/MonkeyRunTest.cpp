// The monkey through the real executable under the sanitizers: random input must end in a clean
// quit with a readable save and no error line (RunExecutable fails the test on one).
#include "support/main/DentistProcess.h"

#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::RunResult;

class MonkeyRunTest : public testing_support::DentistProcessTest {
protected:
    // The monkey's run on a data directory of its own; the line of what it did.
    std::string Monkey(const std::string& name, long long seconds, int seed,
                       const std::string& options) const {
        const fs::path data = Temp() / name;
        const RunResult run =
            RunExecutable("--headless --clock 1704196800 --data-dir " + Quote(data.string()) + " --monkey " +
                          std::to_string(seconds) + " --seed " + std::to_string(seed) + " " + options);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("quit cleanly"), std::string::npos) << run.out;
        const auto save = engine::ReadWholeFile(data / "product.sav");
        EXPECT_TRUE(save && !save->empty()) << "no save in " << data;
        for (const fs::directory_entry& entry : fs::directory_iterator(data))
            EXPECT_EQ(entry.path().filename().string().find(".bad"), std::string::npos)
                << entry.path() << " was set aside";
        const auto line = run.out.find("monkey of seed");
        return line == std::string::npos ? "" : run.out.substr(line, run.out.find('\n', line) - line);
    }
};

// Plain play, and play where levels can be lost and won ones show the result screens.
struct MonkeyCase {
    const char* name;
    int seed;
    const char* options;
};
constexpr MonkeyCase kCases[] = {
    {"plain", 1, ""},
    {"losable", 2, "--gum-hit-mood-loss 40 --result-screens"},
};

TEST_F(MonkeyRunTest, AMinuteOfRandomInputQuitsCleanly) {
    for (const MonkeyCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(Monkey(c.name, 60, c.seed, c.options), "");
    }
}

TEST_F(MonkeyRunTest, TheSeedRepeatsTheRun) {
    const std::string first = Monkey("first", 20, 5, ""), second = Monkey("second", 20, 5, "");
    EXPECT_EQ(first, second);
    EXPECT_EQ(engine::ReadWholeFile(Temp() / "first" / "product.sav"),
              engine::ReadWholeFile(Temp() / "second" / "product.sav"));
}

using MonkeySoakTest = MonkeyRunTest;

TEST_F(MonkeySoakTest, TwentyMinutesOfRandomInputQuitCleanly) {
    for (int seed = 1; seed <= 4; ++seed) {
        const MonkeyCase& c = kCases[seed % 2];
        SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
        EXPECT_NE(Monkey(c.name + std::to_string(seed), 20 * 60, seed, c.options), "");
    }
}

} // namespace
