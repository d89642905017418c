// Plays each authored level of the main scene with one finger on the screen and nothing else, the
// way a player does (the bot's LevelPlayer): the finger steers the tool toward the work it can see,
// holds to spray or engrave, and pulls and pushes a clamped tooth the way the hint's arrow says.
// Each level must be won through each of its activities; an activity that cannot be finished in
// time says what is left of it. One test per level, so that they run side by side.
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "main/automation/LevelPlayer.h"
#include "support/content/RootWorld.h"
#include "support/engine/ScopedHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Tandor::Activity;
using Tandor::GameManager;

constexpr int kFrameRate = 60; // the headless backend's fixed frame
constexpr int kActivityFrameLimit = 120 * kFrameRate;
constexpr int kAuthoredLevels = 7;

class PlayLevelTest : public testing::TestWithParam<int> {}; // the level's index

TEST_P(PlayLevelTest, TheAuthoredLevelIsWonWithTheFingerAlone) {
    const int level = GetParam();
    testing_support::RootWorld w;
    w.Step(); // the data arrive and the first level is loaded
    ASSERT_EQ(Tandor::ApplicationManager::assets().levels.size(), std::size_t{kAuthoredLevels})
        << "one test per authored level";
    GameManager& game = *GameManager::Instance();
    w.Datas().level(level);
    game.Restart(false);
    w.Step();
    std::vector<Activity> expected(game.activities().begin() + 1, game.activities().end()); // after None
    expected.push_back(Activity::End);

    std::vector<Activity> played;
    std::optional<bool> won;
    testing_support::ScopedHandler<Activity, Activity> recordActivity(
        GameManager::OnActivityChange, [&](Activity a, Activity) { played.push_back(a); });
    testing_support::ScopedHandler<bool, float> recordEnd(GameManager::OnLevelEnd,
                                                          [&](bool win, float) { won = win; });
    dentist::automation::LevelPlayer player(*w.world, game);
    game.StartGame();
    std::size_t activities = 0;
    int frames = 0;
    while (!won) {
        player.Play();
        w.Step();
        if (played.size() != activities) activities = played.size(), frames = 0;
        if (++frames > kActivityFrameLimit) {
            ADD_FAILURE() << player.Report();
            break;
        }
    }
    EXPECT_EQ(won, std::optional<bool>(true));
    EXPECT_EQ(played, expected) << "each of the level's activities in turn";
}

INSTANTIATE_TEST_SUITE_P(Authored, PlayLevelTest, testing::Range(0, kAuthoredLevels),
                         [](const testing::TestParamInfo<int>& level) {
                             return "Level" + std::to_string(level.param + 1);
                         });

} // namespace
