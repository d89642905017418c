// The state dump of the real game: the player's records in full, the level run with its teeth and
// tool, and how they change once a level is being played.
#include "main/automation/StateDump.h"
#include "main/automation/LevelPlayer.h"

#include "game/gameplay/GameManager.h"
#include "support/content/RootWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// ordered_json keeps members in insertion order, so comparing these vectors checks the order of
// the keys as well as their names.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

class StateDumpTest : public testing::Test {
protected:
    StateDumpTest() { w.Step(); } // the data arrive and the first level is loaded

    Json Dump() { return dentist::automation::DumpState(*w.world, watch); }

    testing_support::RootWorld w;
    // Exists before the constructor's body runs the first Step, and is the same watch that Dump()
    // reads and the playing loop polls.
    dentist::automation::LevelWatch watch;
};

TEST_F(StateDumpTest, TheMenuStateHoldsEveryRecordAndTheTeethOfTheLevel) {
    const Json state = Dump();
    for (const char* key : {"frame", "time", "panel", "popup", "gameState", "activity", "progress", "stars",
                            "mood", "teeth", "tool", "level", "coins", "saved", "preferences", "screens"})
        EXPECT_TRUE(state.contains(key)) << key;
    EXPECT_EQ(state["gameState"], "Menu");
    EXPECT_EQ(state["activity"], "None");
    EXPECT_TRUE(state["progress"].is_null());
    EXPECT_TRUE(state["tool"].is_null()) << "no tool in the hand on the menu";
    EXPECT_EQ(state["stars"], 3);
    EXPECT_EQ(state["level"], 1) << "the number the player sees";
    // The saved record counts levels from zero and the dump's own level from one, so the first
    // level is 0 here and 1 above.
    EXPECT_EQ(state["saved"]["level"], 0);
    // The expected keys come from the record's own JSON, so a member missing from the dump or out
    // of order fails here; the fixed count below also catches one lost from both.
    EXPECT_EQ(Keys(state["saved"]), Keys(Json::parse(w.Datas().Saved().ToJson())));
    EXPECT_EQ(state["saved"].size(), 22u);
    EXPECT_EQ(Keys(state["preferences"]),
              (std::vector<std::string>{"soundActive", "vibrationActive", "sfxVolume", "musicVolume",
                                        "enableOENotifications", "firstTimeOEPopup"}));

    const auto& game = *Tandor::GameManager::Instance();
    ASSERT_EQ(state["teeth"].size(), game.teeth().size());
    // A set drops duplicates: two teeth sharing a slot would leave it one short of the tooth count
    // compared after the loop.
    std::set<int> slots;
    for (const Json& tooth : state["teeth"]) {
        ASSERT_TRUE(tooth["slot"].is_number()) << tooth.dump();
        slots.insert(tooth["slot"].get<int>());
        EXPECT_EQ(Keys(tooth["work"]),
                  (std::vector<std::string>{"cleaning", "repairing", "cutting", "removing", "engraving"}));
        // Four entries against the five of work: removing has none here.
        EXPECT_EQ(Keys(tooth["completion"]),
                  (std::vector<std::string>{"cleaning", "repairing", "cutting", "engraving"}));
        EXPECT_EQ(tooth["replaced"], false);
    }
    EXPECT_EQ(slots.size(), game.teeth().size()) << "each tooth in a slot of its own";
}

TEST_F(StateDumpTest, APlayedLevelShowsItsActivityToolAndProgress) {
    auto& game = *Tandor::GameManager::Instance();
    game.StartGame();
    dentist::automation::LevelPlayer player(*w.world, game);
    // Ends at the first reported progress; the limit of 600 frames turns a level that never
    // reports any into a failed assertion below rather than an endless loop.
    for (int frame = 0; frame < 600 && !watch.LastProgress(); ++frame) {
        player.Play();
        w.Step();
    }
    const Json state = Dump();
    EXPECT_EQ(state["gameState"], "Game");
    EXPECT_EQ(state["activity"], Tandor::ActivityName(game.activity()));
    // This has to end the test on failure, because the next line dereferences LastProgress(),
    // which is empty when no progress came.
    ASSERT_TRUE(state["progress"].is_number()) << "the player's strokes report progress";
    EXPECT_FLOAT_EQ(state["progress"].get<float>(), *watch.LastProgress());
    ASSERT_TRUE(state["tool"].is_object()) << state.dump();
    EXPECT_TRUE(state["tool"]["name"].is_string());
    ASSERT_EQ(state["tool"]["tip"].size(), 3u) << "where the tool's working end is, in the world";
    EXPECT_TRUE(state["tool"]["tip"][0].is_number());
    EXPECT_GT(state["frame"].get<long long>(), 1);
}

} // namespace
