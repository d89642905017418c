// The bot on the real main scene: it goes through the menu, the HUD and the win popup by pointer,
// reports each activity and level, and fails with a reason when a level cannot be won in time.
#include "main/automation/AutoPlayer.h"

#include "engine/platform/Platform.h"
#include "main/automation/CurrentScreens.h"
#include "support/content/RootWorld.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

using dentist::automation::AutoPlayer;
using dentist::automation::AutoPlaySettings;

class AutoPlayerTest : public testing::Test {
protected:
    AutoPlayerTest() { w.Step(); } // the data arrive and the menu opens

    // Runs the bot; the error, "" when it won every level.
    std::string Play(AutoPlaySettings settings) {
        AutoPlayer bot({w.world.get(),
                        [this] {
                            w.Step();
                            panels.insert(dentist::automation::CurrentPanelName());
                            popups.insert(dentist::automation::ActivePopupName());
                        },
                        {}},
                       settings, out);
        std::string error;
        const bool won = bot.Run(error);
        EXPECT_EQ(won, error.empty());
        levelsWon = bot.LevelsWon();
        return error;
    }

    testing_support::RootWorld w;
    std::ostringstream out;
    std::set<std::string> panels, popups;
    long long levelsWon = 0;
};

TEST_F(AutoPlayerTest, PlaysThroughTheScreensAndReportsEachActivityAndLevel) {
    ASSERT_EQ(Play({.levels = 2}), "") << out.str();
    EXPECT_EQ(levelsWon, 2);
    EXPECT_EQ(w.Datas().level(), 2);
    EXPECT_EQ(panels, (std::set<std::string>{"MainPanel", "GamePanel"})) << "started from the menu's button";
    EXPECT_TRUE(popups.count("WinPopup")) << "continued through the win popup";
    EXPECT_EQ(dentist::automation::CurrentPanelName(), "MainPanel");
    const std::string lines = out.str();
    for (const char* line : {R"(level 1 cleaning \d+% in \d+ frames\n)",
                             R"(level 1 won in \d+ frames: 3 stars, \d+ coins; saved level 2, \d+ coins\n)",
                             R"(level 2 repairing \d+% in \d+ frames\n)", R"(level 2 won in \d+ frames: )"})
        EXPECT_TRUE(std::regex_search(lines, std::regex(line))) << line << " in\n" << lines;
    const std::regex won(R"(won in \d+ frames: \d stars, (\d+) coins; saved level \d+, (\d+) coins)");
    int wins = 0;
    for (std::sregex_iterator it(lines.begin(), lines.end(), won), end; it != end; ++it, ++wins)
        EXPECT_EQ((*it)[1], (*it)[2]) << "the balance is the one saved: " << it->str();
    EXPECT_EQ(wins, 2) << lines;
}

TEST_F(AutoPlayerTest, ALevelNotWonInTimeFailsWithWhatIsLeft) {
    const std::string error = Play({.levels = 1, .levelTimeLimit = 1});
    EXPECT_EQ(error.rfind("level 1 not won within 1 s of game time: Cleaning unfinished; teeth:", 0), 0u)
        << error;
    EXPECT_EQ(levelsWon, 0);
}

TEST_F(AutoPlayerTest, AQuitRequestedMeanwhileStopsTheRun) {
    w.platform->RequestQuit();
    EXPECT_EQ(Play({.levels = 3}), "stopped by a quit request after 0 of 3 levels");
}

} // namespace
