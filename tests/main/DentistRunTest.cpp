// End to end through the real executable (its path in DENTIST_EXE, set by CTest): the exit codes,
// the messages and the save file that a headless run leaves in its data directory.
#include "engine/platform/AtomicFile.h"
#include "engine/serialization/NrbfString.h"
#include "main/CommandLine.h"
#include "support/main/DentistProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Launches the game executable with a chosen command line and judges the run by its exit code, its
// output and error text, and the files it leaves. Run passes its arguments as they are, while
// RunGame adds headless mode, the data directory and 120 frames. A test that needs stored progress
// writes it with WriteSave before the run and reads the result with ReadSave after it. Runs within
// one test share DataDir(), so a later run starts from what an earlier one saved.
constexpr std::int64_t kClock = 1704196800; // 2024-01-02 12:00:00 UTC

using testing_support::RunResult;

class DentistRunTest : public testing_support::DentistProcessTest {
protected:
    RunResult Run(const std::string& arguments) const { return RunExecutable(arguments); }
    RunResult RunGame(const std::string& extra = "") const {
        return Run("--headless --data-dir " + Quote(DataDir().string()) + " --frames 120 " + extra);
    }
    // Creates the directory first, since a test may store a save before any run has made it. A
    // failed ASSERT here returns only from this helper: the test is marked failed, but its next
    // lines still run.
    void WriteSave(std::string_view bytes) const {
        std::filesystem::create_directories(DataDir());
        ASSERT_TRUE(engine::WriteFileAtomically(SaveFile(), bytes));
    }
};

// The keys come out in the order the file holds them, because ordered_json keeps insertion order.
// With plain nlohmann::json they would be sorted and the comparison would say nothing about the
// file's layout.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

TEST_F(DentistRunTest, EachRunCountsASessionInTheSaveFile) {
    // Compared as a whole list, so adding, dropping or moving a member of the save means changing
    // this list too.
    const std::vector<std::string> members{"lastApplicationLaunchTime",
                                           "consecutiveDaysLaunches",
                                           "lastApplicationQuitTime",
                                           "firstApplicationLaunchTime",
                                           "sessionCount",
                                           "lifetimeCollect",
                                           "rateboxShown",
                                           "coins",
                                           "oldCoins",
                                           "diamonds",
                                           "xp",
                                           "level",
                                           "chestRoomProgressionStep",
                                           "haveGotFirstChestSkin",
                                           "triedFreeMode",
                                           "haveCompleteTutorial",
                                           "haptic",
                                           "selectedSkinId",
                                           "selectedSkinType",
                                           "commonSkinsState",
                                           "rareSkinsState",
                                           "epicSkinsState"};
    // Nothing is cleaned between the two passes: the second run reads the save of the first, which
    // is what takes sessionCount from 1 to 2.
    for (const std::uint32_t session : {1u, 2u}) {
        SCOPED_TRACE("run " + std::to_string(session));
        const RunResult run = RunGame();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The comma ends the number, so "session 1," cannot match a session 10.
        EXPECT_NE(run.out.find("session " + std::to_string(session) + ","), std::string::npos) << run.out;
        const auto save = ReadSave();
        ASSERT_TRUE(save) << "product.sav is not a one-string stream";
        EXPECT_EQ(Keys(*save), members);
        EXPECT_EQ((*save)["sessionCount"], session);
        EXPECT_EQ((*save)["commonSkinsState"].size(), 9u);
        EXPECT_EQ((*save)["commonSkinsState"][0], true);
    }
}

TEST_F(DentistRunTest, UnreadableSaveIsSetAsideAndTheRunStartsFromDefaults) {
    const std::string garbage = "this is not a save file";
    WriteSave(garbage);
    const RunResult run = RunGame();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The bytes must survive unchanged under the new name; a missing .bad file compares unequal
    // and fails as well.
    EXPECT_EQ(engine::ReadWholeFile(DataDir() / "product.sav.bad"), garbage);
    const auto save = ReadSave();
    ASSERT_TRUE(save);
    // The count is 1, not 0, because this run is itself counted on top of the defaults.
    EXPECT_EQ((*save)["sessionCount"], 1);
    EXPECT_EQ((*save)["coins"], 0);
}

TEST_F(DentistRunTest, OnlyAnOnlineRunRecordsItsQuitTime) {
    struct Case {
        const char* extra;
        bool online;
    };
    for (const Case c : {Case{"--offline", false}, Case{"", true}}) {
        SCOPED_TRACE(c.online ? "online" : "offline");
        // Written afresh for each case, so neither depends on the other's result. The two launch
        // and quit times are left out, so a 0 read later means that the run recorded nothing.
        WriteSave(engine::EncodeNrbfString(R"({"sessionCount":3,"coins":12})"));
        const RunResult run = RunGame("--clock " + std::to_string(kClock) + " " + c.extra);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto save = ReadSave();
        ASSERT_TRUE(save);
        EXPECT_EQ((*save)["coins"], 12) << "the stored progress is kept";
        const auto firstLaunch = (*save)["firstApplicationLaunchTime"].get<std::int64_t>();
        const auto quit = (*save)["lastApplicationQuitTime"].get<std::int64_t>();
        if (!c.online) {
            EXPECT_EQ(quit, 0);
            EXPECT_EQ(firstLaunch, 0);
            continue;
        }
        EXPECT_EQ(firstLaunch, kClock) << "the device clock starts at --clock";
        // With 120 frames at 60 a second, the quit time is 1704196800 + 2 = 1704196802.
        EXPECT_EQ(quit, firstLaunch + 2) << "120 frames are two seconds of the run's time";
        EXPECT_EQ((*save)["sessionCount"], 4);
    }
}

TEST_F(DentistRunTest, LanguageChoosesTheDisplayCulture) {
    const RunResult run = RunGame("--language French");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Only the language part is matched; the region after the hyphen is left open.
    EXPECT_NE(run.out.find("culture: fr-"), std::string::npos) << run.out;
}

TEST_F(DentistRunTest, BadOptionExitsWithTwoAndAPointerToHelp) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    for (const Case c :
         {Case{"--bogus", R"(dentist: unknown option "--bogus")"},
          Case{"--frames -1", R"(dentist: --frames needs a whole number of frames, not "-1")"}}) {
        SCOPED_TRACE(c.arguments);
        // Uses Run rather than RunGame, so the tested option stands alone beside the data
        // directory. The check on DataDir() below works only while nothing else in the test
        // creates that folder.
        const RunResult run = Run("--data-dir " + Quote(DataDir().string()) + " " + c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // The whole error text is compared, so any extra line fails the test.
        EXPECT_EQ(run.err, std::string(c.message) + "\ntry \"dentist --help\" for the options\n");
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(DataDir())) << "nothing runs after a bad option";
    }
}

TEST_F(DentistRunTest, VersionAndHelpPrintAndExitWithoutRunning) {
    struct Case {
        const char* arguments;
        const char* start;
    };
    for (const Case c :
         {Case{"--version", "dentist "}, Case{"-h", "usage: dentist"}, Case{"--help", "usage: dentist"}}) {
        SCOPED_TRACE(c.arguments);
        const RunResult run = Run("--data-dir " + Quote(DataDir().string()) + " " + c.arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.starts_with(c.start)) << run.out;
        EXPECT_EQ(run.err, "");
        EXPECT_FALSE(fs::exists(DataDir())) << "nothing runs";
    }
    EXPECT_EQ(Run("--version").out, std::string("dentist ") + dentist::GameVersion() + "\n");
}

// A PNG's width and height, from its header; none unless the file starts as a PNG does.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(const fs::path& file) {
    const auto bytes = engine::ReadWholeFile(file);
    // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, then 4 each for
    // width and height. A shorter file is turned away here, because word does not check its
    // offsets.
    if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
    // Reads four bytes, highest first, as PNG stores its integers. The height 960 is 00 00 03 C0:
    // 3 * 256 + 192. Without the cast to unsigned char, C0 could be sign-extended where char is
    // signed and would overwrite the higher bits.
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>((*bytes)[at + i]);
        return value;
    };
    return std::make_pair(word(16), word(20));
}

TEST_F(DentistRunTest, AHeadlessRunTakesReproducibleScreenshotsOffscreen) {
    std::vector<std::string> finals;
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        // Only the picture folder differs between the two runs. The data directory is shared, so
        // the second run starts from the first one's save and must still draw the same last frame.
        const fs::path shots = DataDir().parent_path() / name;
        const RunResult run =
            Run("--headless --data-dir " + Quote(DataDir().string()) + " --frames 150 --seed 7 " +
                "--clock " + std::to_string(kClock) + " --screenshot-dir " + Quote(shots.string()));
        // Only this pair of exit code and message counts as a machine without offscreen rendering;
        // any other failure reaches the ASSERT below.
        if (run.exitCode == 1 && run.err.find("cannot render") != std::string::npos)
            GTEST_SKIP() << "no offscreen GL here: " << run.err;
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("screenshots: 2 in"), std::string::npos) << run.out;
        // Every 2 s of game time (frame 121: the load frame, then 120) and the last frame.
        for (const char* file : {"frame-000121.png", "frame-000151.png"})
            EXPECT_EQ(PngSize(shots / file), std::make_pair(540u, 960u)) << file;
        finals.push_back(engine::ReadWholeFile(shots / "frame-000151.png").value_or(""));
    }
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both PNG files' bytes on a
    // mismatch.
    EXPECT_TRUE(finals[0] == finals[1]) << "the same seed and frames give the same picture";
}

TEST_F(DentistRunTest, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
    // Leaves out --headless on purpose, since the fallback to a headless run is what is tested.
    const RunResult run = Run("--data-dir " + Quote(DataDir().string()) + " --frames 30");
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "a display is available here";
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("no display"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("headless run of 30 frames"), std::string::npos) << run.out;
}

} // namespace
