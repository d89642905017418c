// The driver and the bot end to end, through the real executable (its path in DENTIST_EXE, set by
// CTest): scripts that play through the screens with the state dumps and the save file they leave,
// the exit codes of bad scripts, and the bot winning levels. The soak run is a CTest of its own
// (label "soak").
#include "engine/platform/AtomicFile.h"
#include "engine/serialization/NrbfString.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/main/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using testing_support::RunResult;
using AutomationRun = testing_support::ScriptRunTest;
using AutomationRunTest = AutomationRun;

TEST_F(AutomationRunTest, AScriptPlaysFromTheMenuToAWonLevelAndBack) {
    const auto states = RunScript(std::string(kStart) + CleanFirstLevel() +
                                  "wait 3\ndump\nclick Continue\nwait 1\ndump\nquit\nframes 600\n");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["popup"], "WinPopup") << states[0].dump();
    EXPECT_EQ(states[0]["gameState"], "End");
    EXPECT_GE(states[0]["progress"].get<float>(), 1.f) << "the cleaning was finished, not skipped";
    EXPECT_EQ(states[1]["panel"], "MainPanel");
    EXPECT_TRUE(states[1]["popup"].is_null());
    EXPECT_EQ(states[1]["gameState"], "Menu");
    EXPECT_EQ(states[1]["level"], 2);
    EXPECT_GT(states[1]["coins"].get<std::uint64_t>(), 0u);

    const auto save = ReadSave();
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["level"], 1) << "the next level is saved";
    EXPECT_EQ((*save)["coins"], states[1]["coins"]);
    EXPECT_EQ((*save)["chestRoomProgressionStep"], 1);
}

TEST_F(AutomationRunTest, GumHitsCostMoodUntilTheLevelIsLostAndRestartBringsItBack) {
    const std::string script =
        std::string(kStart) + kScrapeGums + "wait 3\ndump\nclick Restart\nwait 1\ndump\n";
    const auto states = RunScript(script, "--gum-hit-mood-loss 50");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["popup"], "LosePopup") << states[0].dump();
    EXPECT_EQ(states[0]["gameState"], "End");
    EXPECT_LT(states[0]["mood"].get<float>(), 10.f);
    EXPECT_EQ(states[1]["panel"], "MainPanel");
    EXPECT_TRUE(states[1]["popup"].is_null());
    EXPECT_EQ(states[1]["level"], 1) << "the same level again";
    EXPECT_FLOAT_EQ(states[1]["mood"].get<float>(), 150.f);
    const auto save = ReadSave();
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["level"], 0);
    EXPECT_EQ((*save)["chestRoomProgressionStep"], 0);

    // Without the option the same sweeps are a reaction only.
    const auto plain = RunScript(std::string(kStart) + kScrapeGums + "wait 3\ndump\n");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_TRUE(plain[0]["popup"].is_null());
    EXPECT_EQ(plain[0]["gameState"], "Game");
    EXPECT_FLOAT_EQ(plain[0]["mood"].get<float>(), 150.f);
}

TEST_F(AutomationRunTest, TheBackKeyOnEachScreen) {
    const auto states = RunScript(std::string("wait 1.5\nkey back\nwait 0.5\ndump\n") +          // main menu
                                  "click Settings\nwait 1\ndump\nkey back\nwait 1\ndump\n" +     // settings
                                  "click Start\nwait 2\nkey back\nwait 0.5\ndump\n" +            // HUD
                                  CleanFirstLevel() + "wait 3\ndump\nkey back\nwait 1\ndump\n"); // win popup
    struct Expected {
        const char* panel;
        const char* popup; // "" for none
        const char* gameState;
    };
    const Expected expected[] = {
        {"MainPanel", "", "Menu"},              // back on the menu does nothing
        {"MainPanel", "SettingsPopup", "Menu"}, // the settings are open...
        {"MainPanel", "", "Menu"},              // ...and back closes them
        {"GamePanel", "", "Game"},              // back while playing does nothing
        {"GamePanel", "WinPopup", "End"},       // the level is won...
        {"MainPanel", "", "Menu"},              // ...and back continues as the button would
    };
    ASSERT_EQ(states.size(), std::size(expected));
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("dump " + std::to_string(i + 1));
        EXPECT_EQ(states[i]["panel"], expected[i].panel);
        EXPECT_EQ(states[i]["popup"].is_null() ? "" : states[i]["popup"].get<std::string>(),
                  expected[i].popup);
        EXPECT_EQ(states[i]["gameState"], expected[i].gameState);
    }
    EXPECT_EQ(states.back()["level"], 2);
}

TEST_F(AutomationRunTest, ALevelPausedMidwayGoesOnWhereItWas) {
    const std::string clean = CleanFirstLevel();
    const std::size_t half = clean.find("drag 0.35 0.47"); // after the first row
    const auto states =
        RunScript(std::string(kStart) + clean.substr(0, half) +
                  "dump\npause\nwait 5\nresume\nwait 1\ndump\n" + clean.substr(half) + "wait 3\ndump\n");
    ASSERT_EQ(states.size(), 3u);
    const Json& before = states[0];
    const Json& after = states[1];
    EXPECT_EQ(before["activity"], "Cleaning");
    ASSERT_TRUE(before["progress"].is_number());
    EXPECT_GT(before["progress"].get<float>(), 0.f);
    EXPECT_LT(before["progress"].get<float>(), 1.f);
    EXPECT_EQ(after["activity"], "Cleaning");
    EXPECT_EQ(after["progress"], before["progress"]) << "nothing happened in the background";
    EXPECT_EQ(after["teeth"], before["teeth"]);
    EXPECT_EQ(states[2]["popup"], "WinPopup") << "the level is still won after the pause";
}

TEST_F(AutomationRunTest, TheClockMovingOnInTheBackgroundIsCountedOnResume) {
    const auto states = RunScript("wait 1\ndump\npause\nclock +7200\nresume\ndump\n");
    ASSERT_EQ(states.size(), 2u);
    const auto saved = [&](std::size_t dump, const char* member) {
        return states[dump]["saved"][member].get<std::int64_t>();
    };
    // The device clock runs with the run's frames, whatever the machine's speed.
    EXPECT_EQ(saved(0, "firstApplicationLaunchTime"), kClock) << "the first frame's reading";
    EXPECT_EQ(saved(1, "lastApplicationQuitTime"), kClock + 1)
        << "going to the background a second in records the quit time";
    EXPECT_EQ(saved(1, "lastApplicationLaunchTime"), kClock + 1 + 7200);
    EXPECT_EQ(states[1]["timeSinceLastAppQuit"], 7200);
}

// Two runs of the game, the second one started two hours after the first one quit: the main menu
// offers two whole hours of offline earnings.
TEST_F(AutomationRunTest, TwoHoursAwayAreOfferedAsOfflineEarnings) {
    const fs::path file = Temp() / "away.script", dumps = Temp() / "away.jsonl";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "wait 2\ndump\nquit\n"));
    const auto run = [&](std::int64_t clock) {
        const RunResult result = Run("--clock " + std::to_string(clock) + " --script " +
                                     Quote(file.string()) + " --state-out " + Quote(dumps.string()));
        EXPECT_EQ(result.exitCode, 0) << result.err;
    };
    run(kClock);
    run(kClock + 2 + 2 * 3600); // the first run quit two seconds in
    std::istringstream lines(engine::ReadWholeFile(dumps).value_or(""));
    std::vector<Json> states;
    for (std::string line; std::getline(lines, line);)
        states.push_back(Json::parse(line));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0]["popup"].is_null()) << "a first launch has been away from nothing";
    EXPECT_EQ(states[1]["popup"], "OfflineEarningPopup") << states[1].dump();
    const std::string shown = states[1].dump();
    EXPECT_NE(shown.find("$ 2"), std::string::npos) << "the offer counts two whole hours: " << shown;
}

// Three hours away with the pretend ads: the offer's x2 video pays exactly twice the three coins,
// once, and the save file holds them when the run ends.
TEST_F(AutomationRunTest, TheDoublingVideoOfTheOfflineEarningsPaysTwiceAndIsSaved) {
    ASSERT_EQ(Run("--clock " + std::to_string(kClock) + " --frames 60").exitCode, 0);
    const auto before = ReadSave();
    ASSERT_TRUE(before);
    const std::uint64_t coins = (*before)["coins"].get<std::uint64_t>();
    const fs::path file = Temp() / "x2.script", dumps = Temp() / "x2.jsonl";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "wait 2\nclick CollectTwice\nwait 4\ndump\nquit\n"));
    const RunResult run = Run("--fake-ads --notification-offer --clock " + std::to_string(kClock + 1 + 3 * 3600) +
                              " --script " +
                              Quote(file.string()) + " --state-out " + Quote(dumps.string()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json state = Json::parse(engine::ReadWholeFile(dumps).value_or("{}"));
    EXPECT_EQ(state["popup"], "OfflineEarningNotificationPopup") << "asked after the payment, as opted in";
    EXPECT_EQ(state["coins"].get<std::uint64_t>(), coins + 2 * 3);
    const auto after = ReadSave();
    ASSERT_TRUE(after);
    EXPECT_EQ((*after)["coins"].get<std::uint64_t>(), coins + 2 * 3);
}

TEST_F(AutomationRunTest, BadScriptsAndFailedLinesSayWhere) {
    struct Case {
        const char* script; // none: the file is missing
        int exitCode;
        const char* message;
        bool runs; // the game started (and saved) before the failure
    };
    const Case cases[] = {
        {nullptr, 2, "cannot read the script", false},
        {"frames 1\n\n# a comment\nwiat 2\n", 2, R"(test.script:4: unknown command "wiat")", false},
        {"frames 1\ntap 2 0.5\n", 2, R"(test.script:2: tap needs a screen fraction from 0 to 1, not "2")",
         false},
        {"frames 1\nclick Missing\nframes 5\n", 1, R"(test.script:2: no button "Missing" is shown)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script ? c.script : "(missing)");
        fs::remove_all(DataDir());
        const fs::path file = Temp() / "test.script";
        fs::remove(file);
        if (c.script) {
            ASSERT_TRUE(engine::WriteFileAtomically(file, c.script));
        }
        testing_support::ExpectedLogErrors expected{c.message};
        const RunResult run = Run("--script " + Quote(file.string()));
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(fs::exists(DataDir() / "product.sav"), c.runs) << "a bad script stops before anything runs";
    }
}

// The levels the bot reports won, in order, with the level its save file holds after each.
std::vector<std::pair<int, int>> WonLevels(const std::string& out) {
    std::vector<std::pair<int, int>> won;
    const std::regex line(R"(level (\d+) won in \d+ frames: \d stars, \d+ coins; saved level (\d+),)");
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
        won.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
    return won;
}

std::vector<std::pair<int, int>> Expected(int levels) {
    std::vector<std::pair<int, int>> expected;
    for (int level = 1; level <= levels; ++level)
        expected.emplace_back(level, level + 1);
    return expected;
}

TEST_F(AutomationRunTest, TheBotWinsThreeLevels) {
    const RunResult run = Run("--autoplay 3 --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(WonLevels(run.out), Expected(3)) << run.out;
    EXPECT_NE(run.out.find("autoplay won 3 of 3 levels"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("error:"), std::string::npos) << run.err;
    const auto save = ReadSave();
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["level"], 3);
}

using AutoplaySoakTest = AutomationRun;

TEST_F(AutoplaySoakTest, AHundredLevelsAreWonAndSavedOneByOne) {
    const RunResult run = Run("--autoplay 100 --seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.err
                               << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
    EXPECT_EQ(WonLevels(run.out), Expected(100));
    EXPECT_EQ(run.err.find("error:"), std::string::npos) << run.err;
    const auto save = ReadSave();
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["level"], 100);
}

} // namespace
