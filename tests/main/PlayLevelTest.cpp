// Plays every authored level of the main scene with one finger on the screen and nothing else, the
// way a player does (the bot's LevelPlayer): the finger steers the tool toward the work it can see,
// holds to spray or engrave, and pulls and pushes a clamped tooth the way the hint's arrow says.
// Every level must be won; an activity that cannot be finished in time says what is left of it.
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "main/automation/LevelPlayer.h"
#include "support/content/RootWorld.h"
#include "support/engine/ScopedHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Tandor::Activity;
using Tandor::GameManager;

constexpr int kFrameRate = 60; // the headless backend's fixed frame
constexpr int kActivityFrameLimit = 120 * kFrameRate;

TEST(PlayLevelTest, EveryAuthoredLevelIsWonWithTheFingerAlone) {
    testing_support::RootWorld w;
    w.Step(); // the data arrive and the first level is loaded
    GameManager& game = *GameManager::Instance();
    std::vector<Activity> played;
    std::optional<bool> won;
    testing_support::ScopedHandler<Activity, Activity> recordActivity(
        GameManager::OnActivityChange, [&](Activity a, Activity) { played.push_back(a); });
    testing_support::ScopedHandler<bool, float> recordEnd(GameManager::OnLevelEnd,
                                                          [&](bool win, float) { won = win; });
    dentist::automation::LevelPlayer player(*w.world, game);

    std::set<Activity> kinds;
    const int levels = static_cast<int>(Tandor::ApplicationManager::assets().levels.size());
    ASSERT_GE(levels, 5);
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        w.Datas().level(level);
        game.Restart(false);
        w.Step();
        played.clear();
        won.reset();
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
        for (const Activity a : played)
            if (a != Activity::End) kinds.insert(a);
    }
    EXPECT_EQ(kinds, (std::set<Activity>{Activity::Cleaning, Activity::Repairing, Activity::Cutting,
                                         Activity::Removing, Activity::Engraving}));
}

} // namespace
