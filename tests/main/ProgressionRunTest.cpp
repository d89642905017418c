// The screens a player spends coins and keys in, end to end through the executable: the chest room
// that a full key count opens after a win (by script and by the bot) and the rating question on
// leaving it, and the skin shop from the main menu with a purchase and a video's random unlock.
#include "game/app/SavedDatas.h"
#include "support/main/ScriptRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using ProgressionRunTest = testing_support::ScriptRunTest;

// A dump holds null under "popup" while no popup is open, and get<std::string>() throws on null.
// Turning it into "" lets a test compare an absent popup like any other name.
std::string PopupOf(const Json& state) {
    return state["popup"].is_null() ? "" : state["popup"].get<std::string>();
}

class SeededRun : public ProgressionRunTest {
protected:
    // A save of a player on the first level with `steps` chest-room key steps and `coins`.
    void Seed(int steps, std::uint64_t coins) const {
        // Seed runs before the executable starts, so no run has made the folder yet.
        std::filesystem::create_directories(DataDir());
        Tandor::SavedDatas seeded;
        seeded.chestRoomProgressionStep = steps;
        seeded.coins = coins;
        // ASSERT_TRUE returns from the function it stands in, which is why Seed has to return
        // void.
        ASSERT_TRUE(Tandor::SavedDatas::SaveDatas(seeded, DataDir()));
    }
};

using ChestRoomRunTest = SeededRun;

TEST_F(ChestRoomRunTest, TheFourthKeyOpensTheRoomWhereThreeChestsPayAndHomeLeavesToTheRating) {
    Seed(3, 0);
    // The six dumps are, in order: the key popup, the room on entry, the room after a refused
    // back, the room after three chests, the menu with the rating question, and the menu after
    // back answers it. A dump added to the script shifts every later index below.
    const auto states = RunScript(std::string(kStart) + CleanFirstLevel() +
                                      "wait 3\nkey back\nwait 7\ndump\nclick Continue\nwait 1.5\ndump\n"
                                      "key back\nwait 0.5\ndump\n"
                                      "click Chest1\nwait 2\nclick Chest5\nwait 2\nclick Chest9\nwait 4\ndump\n"
                                      "clock +86400\nclick MainMenu\nwait 2\ndump\nkey back\nwait 1\ndump\n",
                                  "--result-screens");
    ASSERT_EQ(states.size(), 6u);
    EXPECT_EQ(PopupOf(states[0]), "WinPopupKey") << states[0].dump();
    EXPECT_EQ(states[1]["panel"], "ChestRoomPanel") << states[1].dump();
    EXPECT_EQ(states[1]["saved"]["chestRoomProgressionStep"], 0) << "the keys are spent on the way in";
    EXPECT_EQ(states[2]["panel"], "ChestRoomPanel") << "back does nothing while keys remain";
    const std::uint64_t before = states[1]["coins"].get<std::uint64_t>();
    const std::uint64_t after = states[3]["coins"].get<std::uint64_t>();
    EXPECT_GT(after, before) << "three chests opened";
    // Chests worth a, b and c add 5 * (a + b + c) coins, so the remainder is 0 whatever amounts
    // were drawn.
    EXPECT_EQ((after - before) % 5, 0u) << "each chest pays five times its amount";
    const std::string last = states[4]["panel"].get<std::string>();
    EXPECT_TRUE(last == "MainPanel" || last == "ShopPanel") << last;
    EXPECT_EQ(states[4]["gameState"], "Menu");
    // The dump numbers levels from one, so one win from a fresh save shows 2.
    EXPECT_EQ(states[4]["level"], 2);
    EXPECT_EQ(PopupOf(states[4]), "RatingPopup") << "asked a day after the launch, on leaving the room";
    EXPECT_EQ(PopupOf(states[5]), "") << "back answers it";
    const auto save = ReadSave();
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["chestRoomProgressionStep"], 0);
    // The save is compared with the dump taken in the room, so leaving it and answering the rating
    // may not change the coins.
    EXPECT_EQ((*save)["coins"], after);
}

TEST_F(ChestRoomRunTest, TheBotLeavesTheChestRoomItLandsIn) {
    // Three seeded steps and the first win make the four that open the room. Entering it resets
    // the count to 0, and the second win brings it to 1.
    Seed(3, 0);
    const testing_support::RunResult run = Run("--autoplay 2 --seed 3 --result-screens");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("autoplay won 2 of 2 levels"), std::string::npos) << run.out;
    // The click may be logged on either stream, so both are searched.
    EXPECT_NE((run.out + run.err).find("OnClick Chest"), std::string::npos) << "it opened chests: " << run.out;
    const auto save = ReadSave();
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["level"], 2);
    EXPECT_EQ((*save)["chestRoomProgressionStep"], 1) << "spent in the room, then one key from the next win";
}

using ShopRunTest = SeededRun;

TEST_F(ShopRunTest, TheShopSellsACommonSkinAndAVideoUnlocksARareOne) {
    Seed(0, 1000);
    const auto states = RunScript("wait 1.5\nclick Shop\nwait 1.5\ndump\nclick Buy\nwait 12\ndump\n"
                                  "click FreeSkin\nwait 16\ndump\nkey back\nwait 2\ndump\n",
                                  "--fake-ads");
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0]["panel"], "ShopPanel") << states[0].dump();
    EXPECT_EQ(states[1]["coins"], 1000 - 130) << "the first skin's price";
    // This is the save as it stood after the purchase and before the video.
    const Json& bought = states[1]["saved"];
    EXPECT_EQ(states[2]["coins"], 1000 - 130) << "the video's skin is free";
    EXPECT_EQ(states[3]["panel"], "MainPanel");
    const auto save = ReadSave();
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["coins"], 870);
    // The coins are 870 in both saves, so a difference has to come from something other than the
    // price.
    EXPECT_NE((*save).dump(), bought.dump()) << "the unlock is saved";
}

} // namespace
