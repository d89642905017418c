// End to end through the real executable: save and preference files a run must survive, and a data
// directory it cannot write.
#include "engine/platform/AtomicFile.h"
#include "engine/serialization/NrbfString.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/main/DentistProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing_support::RunResult;

// Puts extreme, malformed or odd files in the data directory, or makes it unwritable, then runs
// the game headless and checks the exit code and what is left behind. The bad state must be in
// place before RunGame, which takes the directory as an argument because one test may have to use
// another than DataDir(). ReadSave then shows what the run made of the input. Where an error line
// is expected, an ExpectedLogErrors object has to be alive during the run.
class HostileDataRunTest : public testing_support::DentistProcessTest {
protected:
    RunResult RunGame(const fs::path& dataDir, const std::string& extra = "") const {
        // A given `extra` replaces the default frame count instead of adding to it, so callers
        // that pass one include their own --frames.
        return RunExecutable("--headless --data-dir " + Quote(dataDir.string()) + " " +
                             (extra.empty() ? "--frames 60" : extra));
    }
    void WriteData(const char* name, const std::string& bytes) const {
        fs::create_directories(DataDir());
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before a run starts.
        std::ofstream(DataDir() / name, std::ios::binary) << bytes;
    }
};

TEST_F(HostileDataRunTest, HostileSaveStartsAndQuitsCleanly) {
    // Each check sees the save as rewritten by the run. 1e400 exceeds the largest double, about
    // 1.8e308, and must come back as 0. A session count of 4294967295 is the 32-bit maximum, where
    // one more would wrap. A million sevens must become 64 nines, a cap rather than a cut, which
    // would leave sevens.
    const struct {
        const char* name;
        std::string json;
        std::function<void(const Json&)> check;
    } cases[] = {
        {"number beyond double", R"({"coins":1e400})", [](const Json& save) { EXPECT_EQ(save["coins"], 0); }},
        {"counters at their limits",
         R"({"level":2147483647,"chestRoomProgressionStep":2147483647,"sessionCount":4294967295})",
         [](const Json& save) {
             EXPECT_EQ(save["level"], 2147483647) << "kept while nothing changes it";
             EXPECT_EQ(save["sessionCount"], 4294967295u) << "saturated, not wrapped to 0";
         }},
        {"negative level", R"({"level":-5,"coins":7})",
         [](const Json& save) { EXPECT_EQ(save["coins"], 7); }},
        {"endless diamonds", R"({"diamonds":")" + std::string(1'000'000, '7') + "\"}",
         [](const Json& save) { EXPECT_EQ(save["diamonds"], std::string(64, '9')); }},
    };
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        // Removes whatever the previous case left, so each save is met by a fresh directory.
        fs::remove_all(DataDir());
        WriteData("product.sav", engine::EncodeNrbfString(hostile.json));
        const RunResult run = RunGame(DataDir());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("quit cleanly"), std::string::npos) << run.out;
        const auto save = ReadSave();
        ASSERT_TRUE(save);
        hostile.check(*save);
    }
}

TEST_F(HostileDataRunTest, LevelAtItsLimitIsShownWithoutOverflow) {
    WriteData("product.sav", engine::EncodeNrbfString(R"({"level":2147483647})"));
    const RunResult run = RunGame(DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("level 2147483647,"), std::string::npos) << run.out;
}

TEST_F(HostileDataRunTest, QuitAtTheCalendarsEndIsNotRecordedAsNever) {
    const RunResult run = RunGame(DataDir(), "--frames 60 --clock 4294967295");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto save = ReadSave();
    ASSERT_TRUE(save);
    // The clock starts at the largest unsigned 32-bit value and the run lasts a second. Wrapping
    // would store a small number, and 0 is what a save without a recorded quit holds, so the time
    // has to stay at the maximum.
    EXPECT_EQ((*save)["lastApplicationQuitTime"], 4294967295u);
}

TEST_F(HostileDataRunTest, DeeplyNestedPreferencesAreSetAside) {
    // The brackets balance, so this is well-formed JSON and its depth of 20,000 arrays is the only
    // thing to object to.
    const std::string deep = R"({"x":)" + std::string(20'000, '[') + std::string(20'000, ']') + "}";
    WriteData("preferences.json", deep);
    const RunResult run = RunGame(DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(engine::ReadWholeFile(DataDir() / "preferences.json.bad"), deep);
}

TEST_F(HostileDataRunTest, PipeNamedAsTheSaveIsRefusedWithoutWaiting) {
    fs::create_directories(DataDir());
    // Opening a pipe for reading normally blocks until a writer appears, so a game that simply
    // opened its save would hang here.
    ASSERT_EQ(::mkfifo(SaveFile().c_str(), 0600), 0);
    testing_support::ExpectedLogErrors expected{"not a regular file); progress will not be saved over it"};
    const RunResult run = RunGame(DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Still a pipe afterwards: the run must not have replaced it with a save file of its own.
    EXPECT_TRUE(fs::is_fifo(SaveFile()));
}

TEST_F(HostileDataRunTest, UnwritableDataDirectoryIsSaidOnceAndFailsTheRun) {
    fs::create_directories(DataDir());
    fs::permissions(DataDir(), fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes anywhere; a /proc folder takes no new files from anyone.
    const fs::path dataDir = ::access(DataDir().c_str(), W_OK) == 0 ? fs::path("/proc/self") : DataDir();
    RunResult run;
    {
        testing_support::ExpectedLogErrors expected{"cannot save the player's progress"};
        run = RunGame(dataDir, "--frames 300"); // several saves are due in five seconds
    }
    // Gives write permission back so that the directory can be cleaned up. The lines before it use
    // no ASSERT, which could return early and skip this.
    fs::permissions(DataDir(), fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("the progress could not be saved"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("quit cleanly"), std::string::npos) << run.out;
    // Counts every "error: " in the output, since the failure must be reported once although
    // several saves fall due.
    std::size_t errors = 0;
    for (std::size_t at = run.err.find("error: "); at != std::string::npos;
         at = run.err.find("error: ", at + 1))
        ++errors;
    EXPECT_EQ(errors, 1u) << run.err;
}

} // namespace
