// The chest room: the deal (the first chest skin, a coin best reward once every epic skin is owned,
// the small amounts each once), three keys a visit, the check mark of the best chest, leaving only
// without keys (to the shop after a won skin, else the main menu), the at most two video refills,
// a won skin in the save file at once, and a late video.
#include "ScreensWorld.h"

#include "engine/input/Input.h"
#include "engine/services/FakeAdProvider.h"
#include "game/app/ads/AdsManagement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using AdsManagement::RewardedVideoEvent;
using screens_test::ScreensOptions;
using screens_test::ScreensWorld;
using Tandor::Scene::MainScene::UI::ChestRoomPanel;
using Tandor::UI::ChestBehaviour;
using RewardType = ChestRoomPanel::RewardType;

constexpr float kAdSeconds = static_cast<float>(engine::FakeAdProvider::kDuration);
constexpr std::size_t kEpicSkins = 9;
// The skin type under which the tests unlock epic skins, and the one expected in the save file
// after a win.
constexpr int kEpic = 2;

// The saved state a visit starts from. The defaults describe a player without the first chest
// skin, without epic skins and with no fake video provider.
struct Visit {
    bool gotFirstChestSkin = false;
    int ownedEpics = 0; // the first ones of the catalogue
    bool fakeAds = false;
};

// The chest room open as the root panel, after its first frame.
class ChestRoom : public ScreensWorld {
public:
    // The provider and the saved data are set before Open, because the panel deals its rewards
    // from them when it opens.
    explicit ChestRoom(Visit setup) : ScreensWorld(Options()) {
        if (setup.fakeAds) engine::FakeAdProvider::Install(*world);
        Datas().haveGotFirstChestSkin(setup.gotFirstChestSkin);
        // Unlocks ids from 0 upwards, so 8 owned skins out of 9 leave only id 8 to win.
        for (int id = 0; id < setup.ownedEpics; ++id)
            Datas().UnlockSkin(kEpic, id);
        Open();
    }

    // Static because it runs as an argument to the base constructor, before this object exists.
    static ScreensOptions Options() {
        ScreensOptions options;
        options.epicSkins = kEpicSkins;
        return options;
    }
    // Also starts a second visit within the same world, with the saved data left by the first.
    void Open() {
        ui->OpenPanel<ChestRoomPanel>(true, false);
        ui->SetCurrentPanelAsRoot();
        Step();
    }
    // Builds a new vector on each call. The pointers are not owned and are valid only as long as
    // the panel keeps these chests.
    std::vector<ChestBehaviour*> Chests() const {
        std::vector<ChestBehaviour*> chests;
        for (const auto& chest : chestRoom->m_chestBehaviours)
            chests.push_back(chest.Get());
        return chests;
    }
    // Returns the first match and does not check that it is the only one. The deal test covers
    // that, since a second best chest would leave the list of small amounts one short.
    ChestBehaviour& Best() const {
        for (ChestBehaviour* chest : Chests())
            if (chest->isBestReward()) return *chest;
        throw std::logic_error("no best chest");
    }
    // Opens `count` chests that are not the best one, in order.
    void OpenOthers(int count) {
        // Skips chests that are already open, so repeated calls go on to the next closed ones. If
        // fewer than `count` are left, it opens those and reports nothing.
        for (ChestBehaviour* chest : Chests())
            if (count > 0 && !chest->isBestReward() && !chest->isRevealed()) {
                Click(*chest->m_button);
                --count;
            }
    }
    bool MainMenuShown() const { return chestRoom->m_mainMenuButton->GetObject().ActiveSelf(); }
    bool RefillShown() const { return chestRoom->m_rewardedKeysButton->GetObject().ActiveSelf(); }
    bool Checked() const { return chestRoom->m_bestRewardCheck->Enabled(); }
    // The cast is unchecked, so this may only be called when the visit was set up with fakeAds.
    engine::FakeAdProvider& Ads() const { return static_cast<engine::FakeAdProvider&>(platform->GetAds()); }
    // Runs slightly longer than the video, so its reward has arrived by the time this returns.
    void Refill() {
        Click(*chestRoom->m_rewardedKeysButton);
        StepSeconds(kAdSeconds + 0.1f);
    }
};

// Two rules choose the best reward. The first chest skin, id 5, is offered until it has been won
// from a chest, even to a player who owns it already: six owned skins are ids 0 to 5. After that
// it is a skin still locked, or coins when none is left.
TEST(ChestRoomPanelTest, TheDealHoldsOneBestRewardAndEachSmallAmountOnceFiveTimesOver) {
    struct Case {
        const char* name;
        Visit setup;
        RewardType best;
        int skinId; // of the winnable skin, for a skin
    };
    const Case cases[] = {
        {"first chest skin, not owned", {}, RewardType::SKIN, 5},
        {"first chest skin, already owned", {.ownedEpics = 6}, RewardType::SKIN, 5},
        {"every epic owned", {.gotFirstChestSkin = true, .ownedEpics = 9}, RewardType::COINS, -1},
        {"one epic left", {.gotFirstChestSkin = true, .ownedEpics = 8}, RewardType::SKIN, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChestRoom w(c.setup);
        const auto& shop = Tandor::ApplicationManager::config().shop;
        EXPECT_EQ(w.chestRoom->bestRewardType(), c.best);
        EXPECT_EQ(w.chestRoom->m_coinsRewardHolder->ActiveSelf(), c.best == RewardType::COINS);
        EXPECT_EQ(w.chestRoom->m_skinRewardHolder->ActiveSelf(), c.best == RewardType::SKIN);
        ChestBehaviour& best = w.Best();
        EXPECT_EQ(best.rewardType(), c.best);
        if (c.best == RewardType::SKIN) {
            EXPECT_EQ(best.skin(),
                      Tandor::ApplicationManager::assets().epicSkins[static_cast<std::size_t>(c.skinId)]);
        } else {
            EXPECT_EQ(w.chestRoom->m_coinsRewardText->text, std::to_string(shop.bigCoinsGain));
            // The chest pays five times the configured amount, while the text above shows the
            // amount itself.
            EXPECT_EQ(best.coins(), shop.bigCoinsGain * 5) << "the preview shows a fifth of it";
        }
        std::vector<std::int32_t> small;
        for (ChestBehaviour* chest : w.Chests())
            if (!chest->isBestReward()) {
                EXPECT_EQ(chest->rewardType(), RewardType::COINS);
                EXPECT_EQ(chest->m_coinsText->text, std::to_string(chest->coins()));
                // Divides by the same factor of five, to get back to the configured small amounts.
                small.push_back(chest->coins() / 5);
            }
        std::sort(small.begin(), small.end());
        // Comparing the whole sorted list checks the number of chests and that each amount is used
        // exactly once. It relies on the configured list being in ascending order.
        EXPECT_EQ(small, shop.smallCoinsGain);
    }
}

// Each round checks the state before a chest is opened, so the loop covers 3, 2 and 1 keys left.
// The checks after it cover none.
TEST(ChestRoomPanelTest, WhileAKeyIsLeftThereIsNoWayOutAndTheBackKeyDoesNothing) {
    ChestRoom w({});
    for (int opened = 0; opened < 3; ++opened) {
        SCOPED_TRACE(std::to_string(opened) + " chests opened");
        EXPECT_EQ(w.chestRoom->remainingKeys(), 3 - opened);
        EXPECT_FALSE(w.MainMenuShown());
        EXPECT_FALSE(w.RefillShown());
        EXPECT_TRUE(w.chestRoom->m_keysHolder->ActiveSelf());
        engine::Input::Of(*w.world).PressBack();
        w.Step(2);
        EXPECT_EQ(w.ui->currentPanel(), w.chestRoom);
        EXPECT_EQ(w.ui->activePopup(), nullptr) << "no leave-the-game question either";
        w.OpenOthers(1);
    }
    EXPECT_TRUE(w.MainMenuShown());
    EXPECT_FALSE(w.chestRoom->m_keysHolder->ActiveSelf());
    for (ChestBehaviour* chest : w.Chests())
        EXPECT_FALSE(chest->m_button->isInteractable()) << "no key, no chest";
    // The same key press that was ignored above now leaves, so the number of keys is the only
    // thing that has changed.
    engine::Input::Of(*w.world).PressBack();
    w.Step(2);
    EXPECT_EQ(w.ui->currentPanel(), w.mainPanel) << "without keys the back key leaves";
    EXPECT_EQ(w.ui->rootPanel(), w.mainPanel);
}

// The shop is the way out only when a skin was won. Winning the best chest is not enough, as the
// coin case shows.
TEST(ChestRoomPanelTest, TheBestChestIsCheckedAndLeavingGoesToTheShopOnlyForAWonSkin) {
    struct Case {
        const char* name;
        Visit setup;
        bool openBest;
        bool toShop;
    };
    const Case cases[] = {
        {"skin won", {}, true, true},
        {"skin missed", {}, false, false},
        {"coins won", {.gotFirstChestSkin = true, .ownedEpics = 9}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChestRoom w(c.setup);
        const std::uint64_t before = w.Datas().coins();
        std::uint64_t paid = 0;
        if (c.openBest) {
            w.Click(*w.Best().m_button);
            EXPECT_TRUE(w.Checked());
        }
        // Three keys are spent in either case, one on the best chest and two on others or all
        // three on others. The main menu button appears only when no key is left.
        w.OpenOthers(c.openBest ? 2 : 3);
        EXPECT_EQ(w.Checked(), c.openBest);
        // Adds up the open coin chests, including the best one when it holds coins. A won skin
        // adds nothing.
        for (ChestBehaviour* chest : w.Chests())
            if (chest->isRevealed() && chest->rewardType() == RewardType::COINS) paid += chest->coins();
        EXPECT_EQ(w.Datas().coins(), before + paid);
        w.Click(*w.chestRoom->m_mainMenuButton);
        // The cast gives both arms of the conditional a common pointer type, as the two panels are
        // of different classes.
        EXPECT_EQ(w.ui->currentPanel(),
                  c.toShop ? static_cast<Tandor::UI::AUIPanel*>(w.shopPanel) : w.mainPanel);
        EXPECT_EQ(w.ui->rootPanel(), w.ui->currentPanel());
        EXPECT_FALSE(w.IsShown(*w.chestRoom));
    }
}

TEST(ChestRoomPanelTest, AWonSkinIsInTheSaveFileAtOnce) {
    ChestRoom w({});
    w.Click(*w.Best().m_button);
    // Read while two keys are still left, so the skin must be saved by the opening itself and not
    // by leaving the room.
    const Tandor::SavedDatas saved = w.SaveFile(); // a kill now keeps what the file holds
    // Guards the access to index 5 below, which would run past the end of a shorter list.
    ASSERT_GT(saved.epicSkinsState.size(), 5u);
    EXPECT_TRUE(saved.epicSkinsState[5]);
    EXPECT_EQ(saved.selectedSkinType, kEpic);
    EXPECT_EQ(saved.selectedSkinId, 5);
    EXPECT_TRUE(saved.haveGotFirstChestSkin);

    w.OpenOthers(2);
    w.Click(*w.chestRoom->m_mainMenuButton);
    // The first chest skin now counts as received, so this second deal has to pick another one.
    w.Open();
    EXPECT_NE(w.chestRoom->winnable(), Tandor::ApplicationManager::assets().epicSkins[5])
        << "after the first chest skin, a locked epic skin";
}

// Three keys and two refills of three make nine, enough for every chest: eight ordinary ones
// opened as 3, 3 and 2, and the best one last.
TEST(ChestRoomPanelTest, TwoRefillsOpenEveryChestAndOpenedChestsStayLocked) {
    ChestRoom w({.fakeAds = true});
    for (int refill = 0; refill < 3; ++refill) {
        SCOPED_TRACE("visit part " + std::to_string(refill));
        w.OpenOthers(refill == 2 ? 2 : 3);
        if (refill == 2) w.Click(*w.Best().m_button);
        EXPECT_EQ(w.chestRoom->usedKeys(), 3 * (refill + 1));
        // Offered after the first and second set of keys but not after the third, as only two
        // refills are allowed in a visit.
        EXPECT_EQ(w.RefillShown(), refill < 2);
        for (ChestBehaviour* chest : w.Chests())
            EXPECT_FALSE(chest->m_button->isInteractable());
        if (refill == 2) break;
        w.Refill();
        EXPECT_EQ(w.chestRoom->remainingKeys(), 3);
        EXPECT_FALSE(w.MainMenuShown());
        // New keys unlock only the closed chests; those opened earlier in the visit stay locked.
        for (ChestBehaviour* chest : w.Chests())
            EXPECT_EQ(chest->m_button->isInteractable(), !chest->isRevealed());
        // A revealed chest cannot take a key, even when asked directly.
        const std::vector<ChestBehaviour*> chests = w.Chests();
        // Uses a named vector because Chests() returns a new one each time, and both iterators
        // must come from the same one.
        ChestBehaviour& opened = **std::find_if(chests.begin(), chests.end(),
                                                [](ChestBehaviour* chest) { return chest->isRevealed(); });
        // Goes past the locked button and calls the handler directly, so the panel itself has to
        // refuse the opened chest.
        w.chestRoom->ChestBehaviourClicked(opened);
        EXPECT_EQ(w.chestRoom->remainingKeys(), 3);
    }
    for (ChestBehaviour* chest : w.Chests())
        EXPECT_TRUE(chest->isRevealed());
    EXPECT_TRUE(w.MainMenuShown());
}

TEST(ChestRoomPanelTest, OnlyARewardedVideoOfThisVisitGivesKeys) {
    ChestRoom w({.fakeAds = true});
    w.OpenOthers(3);
    w.chestRoom->OnRewardedKeysButtonClicked();
    for (const RewardedVideoEvent event :
         {RewardedVideoEvent::Opened, RewardedVideoEvent::Closed, RewardedVideoEvent::Failed}) {
        // Opening, closing or failing are not rewards, so none of these events may add a key.
        w.chestRoom->OnRewardedFinished(event);
        EXPECT_EQ(w.chestRoom->remainingKeys(), 0);
    }
    // The player leaves while the video plays: its reward comes too late.
    w.Click(*w.chestRoom->m_rewardedKeysButton);
    ASSERT_TRUE(w.Ads().Showing());
    // Called directly while the video is still showing. The panel is left with a reward pending,
    // which then arrives during the steps below.
    w.chestRoom->OnBackAction();
    w.StepSeconds(kAdSeconds + 0.1f);
    EXPECT_FALSE(w.Ads().Showing());
    EXPECT_EQ(w.chestRoom->remainingKeys(), 0);
    EXPECT_EQ(w.ui->currentPanel(), w.mainPanel);
    // Delivers the reward once more by hand after the visit has ended, so the refusal does not
    // depend on what the provider sends.
    w.chestRoom->OnRewardedFinished(RewardedVideoEvent::Rewarded);
    EXPECT_EQ(w.chestRoom->remainingKeys(), 0);
}

} // namespace
