// The screens after a level's end, end to end through the executable: the result chain that
// --result-screens opens after a win (with and without the x5 video), the lose popup that
// --gum-hit-mood-loss reaches with its revive and restart, and the back key on each of them.
#include "game/app/SavedDatas.h"
#include "support/main/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using ResultScreensRunTest = testing_support::ScriptRunTest;

constexpr std::uint64_t kFirstLevelPays = 775; // three stars at the common skin's multiplier

std::string PopupOf(const Json& state) {
    return state["popup"].is_null() ? "" : state["popup"].get<std::string>();
}

TEST_F(ResultScreensRunTest, AWinLeadsThroughTheStarsAndKeyPopupsToTheMenu) {
    struct Case {
        const char* name;
        const char* options;
        const char* onStars; // the lines that leave the stars popup
        std::uint64_t coins;
    };
    const Case cases[] = {
        {"no thanks", "--result-screens", "wait 4\nclick NoThanks\nwait 3\n", kFirstLevelPays},
        {"x5 video", "--result-screens --fake-ads", "click CollectX5\nwait 6\n", 5 * kFirstLevelPays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DataDir());
        const auto states = RunScript(std::string(kStart) + CleanFirstLevel() + "wait 3\ndump\n" + c.onStars +
                                          "dump\nwait 3\nclick Continue\nwait 1\ndump\n",
                                      c.options);
        ASSERT_EQ(states.size(), 3u);
        EXPECT_EQ(PopupOf(states[0]), "CollectPopupStars") << states[0].dump();
        EXPECT_EQ(states[0]["coins"], kFirstLevelPays) << "paid by the level, once";
        EXPECT_EQ(PopupOf(states[1]), "WinPopupKey") << states[1].dump();
        EXPECT_EQ(states[1]["coins"], c.coins);
        EXPECT_EQ(states[2]["panel"], "MainPanel");
        EXPECT_EQ(PopupOf(states[2]), "");
        EXPECT_EQ(states[2]["gameState"], "Menu");
        EXPECT_EQ(states[2]["level"], 2);
        EXPECT_EQ(states[2]["coins"], c.coins);
        const auto save = ReadSave();
        ASSERT_TRUE(save);
        EXPECT_EQ((*save)["level"], 1);
        EXPECT_EQ((*save)["coins"], c.coins);
        EXPECT_EQ((*save)["chestRoomProgressionStep"], 1);
    }
}

TEST_F(ResultScreensRunTest, WithoutTheOptionAWinStillShowsTheWinPopup) {
    const auto states = RunScript(std::string(kStart) + CleanFirstLevel() + "wait 3\ndump\n");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(PopupOf(states[0]), "WinPopup");
}

// A lost level with three saved key steps: the lose popup takes them away while it is open, the
// revive video gives them back and the restart does not; either way the same level comes again.
TEST_F(ResultScreensRunTest, ALostLevelTakesTheKeyStepsAndOnlyTheReviveGivesThemBack) {
    struct Case {
        const char* name;
        const char* onLose; // after the dump on the lose popup
        const char* panel;
        int savedSteps;
    };
    const Case cases[] = {
        {"quit on the popup", "quit\n", "GamePanel", 0},
        {"revive", "click Revive\nwait 5\ndump\n", "MainPanel", 3},
        {"restart", "click Restart\nwait 1\ndump\n", "MainPanel", 0},
        {"back", "key back\nwait 1\ndump\n", "MainPanel", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DataDir());
        Tandor::SavedDatas seeded;
        seeded.chestRoomProgressionStep = 3;
        std::filesystem::create_directories(DataDir());
        ASSERT_TRUE(Tandor::SavedDatas::SaveDatas(seeded, DataDir()));
        const auto states = RunScript(std::string(kStart) + kScrapeGums + "wait 3\ndump\n" + c.onLose,
                                      "--gum-hit-mood-loss 50 --fake-ads");
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(PopupOf(states[0]), "LosePopup") << states[0].dump();
        EXPECT_EQ(states.back()["panel"], c.panel);
        EXPECT_EQ(states.back()["level"], 1) << "the same level again";
        const auto save = ReadSave();
        ASSERT_TRUE(save);
        EXPECT_EQ((*save)["chestRoomProgressionStep"], c.savedSteps);
        EXPECT_EQ((*save)["level"], 0);
    }
}

TEST_F(ResultScreensRunTest, TheBackKeyOnEachResultPopupGoesOnAsItsContinue) {
    const auto states = RunScript(std::string(kStart) + CleanFirstLevel() +
                                      "wait 3\nkey back\nwait 3\ndump\nkey back\nwait 1\ndump\n",
                                  "--result-screens");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(PopupOf(states[0]), "WinPopupKey") << "the stars popup went on to the keys";
    EXPECT_EQ(states[1]["panel"], "MainPanel");
    EXPECT_EQ(PopupOf(states[1]), "");
    EXPECT_EQ(states[1]["gameState"], "Menu");
    EXPECT_EQ(states[1]["coins"], kFirstLevelPays);
}

} // namespace
