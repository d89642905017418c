// The wallet, the skin collection and the settings of the player data, on a loaded first run of the
// game's own root (nine skins per rarity, only common skin 0 owned).
#include "game/app/ApplicationManager.h"
#include "game/app/GameConfig.h"
#include "game/app/GameDatas.h"

#include "engine/core/Log.h"
#include "support/content/RootWorld.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/engine/ScopedHandler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using Tandor::ApplicationManager;
using Tandor::GameDatas;
using Tandor::Skin;
namespace fs = std::filesystem;

// Runs the player data and the coin and diamond calls of ApplicationManager against a world loaded
// as a first run. The fixture steps that world once so the data arrive, then clears the dirty
// flag, so a later dirty flag comes from the test itself. Changes go in through the setters or
// through ApplicationManager, and the tests read back the data, the announcements, the mixer
// levels and the save file. Dirty links the parts: changes raise it, SaveDatas acts only when it
// is set, and a failed write raises it again. Since the file is written off the frame, a failure
// is visible only after Flush.
constexpr int kCommon = 0, kRare = 1, kEpic = 2;
constexpr int kSkinsPerRarity = 9;

// A first run, loaded, with every coin change recorded.
class WalletTest : public testing::Test {
protected:
    void SetUp() override {
        w.Step();
        w.Datas().dirty(false);
    }
    const std::vector<std::shared_ptr<Skin>>& Skins(int type) const {
        return *ApplicationManager::assets().SkinsOfType(type);
    }
    void OwnAll(int type) {
        for (int id = 0; id < kSkinsPerRarity; ++id)
            ASSERT_TRUE(datas().UnlockSkin(type, id));
    }
    GameDatas& datas() const { return w.Datas(); }

    testing_support::RootOnlyWorld w;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> coinChanges;
    // Declared after the list it fills, so it is destroyed first and its callback cannot reach a
    // list that is already gone.
    testing_support::ScopedHandler<std::uint64_t, std::uint64_t> recordCoins{
        ApplicationManager::onCoinsChange,
        [this](std::uint64_t before, std::uint64_t after) { coinChanges.emplace_back(before, after); }};
};

// ---- wallet ---------------------------------------------------------------------------------------

TEST_F(WalletTest, CoinChangesSetTheBalancesScheduleASaveAndAnnounceThemselves) {
    using Change = std::pair<std::uint64_t, std::uint64_t>;
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* name;
        // The balance at the start of the case. The old balance is set to 3 so that a call that
        // leaves it alone can be told from one that overwrites it.
        std::uint64_t from; // the balance, of which 3 before the last gain
        bool add;
        std::uint64_t value;
        std::uint64_t coins, oldCoins;
        Change announced;
    };
    // A gain moves the previous balance into oldCoins, while a removal leaves oldCoins at 3: 50
    // plus 25 gives 75 with 50 as the old balance, but 50 minus 20 gives 30 with 3. Gains stop at
    // the largest value instead of wrapping: without that, kMost - 10 plus 25 would come out as
    // 14.
    for (const Case& c :
         {Case{"add", 50, true, 25, 75, 50, {50, 75}}, Case{"add nothing", 50, true, 0, 50, 50, {50, 50}},
          Case{"add up to the largest balance", kMost - 25, true, 25, kMost, kMost - 25, {kMost - 25, kMost}},
          Case{"add past the largest balance", kMost - 10, true, 25, kMost, kMost - 10, {kMost - 10, kMost}},
          Case{"add to the largest balance", kMost, true, kMost, kMost, kMost, {kMost, kMost}},
          Case{"remove", 50, false, 20, 30, 3, {50, 30}},
          Case{"remove everything", 50, false, 50, 0, 3, {50, 0}}}) {
        SCOPED_TRACE(c.name);
        datas().coins(c.from);
        datas().oldCoins(3);
        datas().dirty(false);
        // Cleared after the balance is set up, so the list holds just what the call under test
        // announces.
        coinChanges.clear();
        c.add ? ApplicationManager::AddCoins(c.value) : ApplicationManager::RemoveCoins(c.value);
        EXPECT_EQ(datas().coins(), c.coins);
        EXPECT_EQ(datas().oldCoins(), c.oldCoins);
        EXPECT_TRUE(datas().dirty());
        EXPECT_FLOAT_EQ(ApplicationManager::timeBeforeSave(), 1.f);
        // Exactly one announcement per call, even for a gain of nothing, which reports 50 to 50.
        EXPECT_EQ(coinChanges, std::vector<Change>{c.announced});
    }
}

TEST_F(WalletTest, DiamondChangesAnnounceThemselvesAndMayGoBelowZero) {
    int announced = 0;
    testing_support::ScopedHandler<> count(ApplicationManager::onDiamondsChange, [&] { ++announced; });
    ApplicationManager::AddDiamonds(5);
    ApplicationManager::RemoveDiamonds(8);
    // The balance is signed, unlike the coins: 0 + 5 - 8 is kept as -3 rather than held at zero.
    EXPECT_EQ(datas().diamonds(), -3);
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(datas().dirty());
    EXPECT_FLOAT_EQ(ApplicationManager::timeBeforeSave(), 1.f);
    EXPECT_TRUE(coinChanges.empty());
}

TEST(WalletPriceTest, ItemPriceDoublesFromTheBasePriceUpToTheCap) {
    const Tandor::GameConfig config;
    // The price is 130 * 2^itemID, held at 2080: item 3 costs 130 * 8 = 1040, item 4 reaches the
    // cap, and item 5 would be 4160 without it. An itemID of -1 halves the base to 65.
    const std::map<int, std::uint64_t> prices{{-1, 65},  {0, 130},  {1, 260},  {2, 520},    {3, 1040},
                                              {4, 2080}, {5, 2080}, {6, 2080}, {1000, 2080}};
    for (const auto& [itemID, price] : prices)
        EXPECT_EQ(config.GetItemPrice(itemID), price) << itemID;
}

// ---- skins ----------------------------------------------------------------------------------------

TEST_F(WalletTest, UnlockSkinOwnsValidSkinsOnly) {
    EXPECT_EQ(datas().getUnlockedSkinCount(kCommon), 1);
    EXPECT_TRUE(datas().UnlockSkin(kCommon, 0)) << "already owned still succeeds";
    EXPECT_EQ(datas().getUnlockedSkinCount(kCommon), 1);
    // Unlocking a skin that is already owned leaves the count at 1 but still marks the data.
    EXPECT_TRUE(datas().dirty());

    datas().dirty(false);
    EXPECT_TRUE(datas().UnlockSkin(kRare, 8));
    EXPECT_TRUE(datas().IsSkinUnlocked(kRare, 8));
    EXPECT_EQ(datas().getUnlockedSkinCount(kRare), 1);
    EXPECT_TRUE(datas().dirty());
    EXPECT_FALSE(fs::exists(w.SavePath())) << "an unlock leaves the save to its caller";

    struct Case {
        int type, id;
    };
    datas().dirty(false);
    // Types run from 0 to 2 and ids from 0 to 8, so these are the values just outside each range
    // and one far beyond it.
    for (const Case c : {Case{-1, 0}, Case{3, 0}, Case{kCommon, -1}, Case{kCommon, kSkinsPerRarity},
                         Case{kEpic, kSkinsPerRarity}, Case{kRare, 1000}}) {
        EXPECT_FALSE(datas().UnlockSkin(c.type, c.id)) << c.type << "/" << c.id;
        EXPECT_FALSE(datas().IsSkinUnlocked(c.type, c.id)) << c.type << "/" << c.id;
    }
    EXPECT_FALSE(datas().dirty()) << "a refused unlock changes nothing";
    // A type outside the range counts as having no skins, so a caller gets 0 rather than a
    // failure.
    EXPECT_EQ(datas().getUnlockedSkinCount(3), 0);
    EXPECT_EQ(datas().getUnlockedSkinCount(-1), 0);
}

TEST_F(WalletTest, RandomAvailableSkinIsALockedSkinOfTheType) {
    std::set<Skin*> drawn;
    // With eight locked skins drawn evenly, the chance that a given one is missing after 200 draws
    // is (7/8)^200, about 2.5e-12, so the size check below does not fail by bad luck.
    for (int draw = 0; draw < 200; ++draw) {
        const auto skin = datas().GetRandomAvailableSkin(kCommon);
        ASSERT_NE(skin, nullptr);
        EXPECT_NE(skin, Skins(kCommon)[0]) << "common skin 0 is owned";
        EXPECT_EQ(skin->SkinRarity(), Skin::Rarity::COMMON);
        drawn.insert(skin.get());
    }
    EXPECT_EQ(drawn.size(), 8u) << "every locked skin can be drawn";

    // Owning epics 0 to 7 leaves one candidate, which makes the random draw predictable.
    for (int id = 0; id < kSkinsPerRarity - 1; ++id)
        datas().UnlockSkin(kEpic, id);
    EXPECT_EQ(datas().GetRandomAvailableSkin(kEpic), Skins(kEpic)[kSkinsPerRarity - 1]);
    datas().UnlockSkin(kEpic, kSkinsPerRarity - 1);
    EXPECT_EQ(datas().GetRandomAvailableSkin(kEpic), nullptr) << "all owned";
    EXPECT_EQ(datas().GetRandomAvailableSkin(3), nullptr);
}

TEST_F(WalletTest, SkinIdIsTheIndexInTheTypesCatalogue) {
    EXPECT_EQ(datas().GetSkinId(kCommon, Skins(kCommon)[0]), 0);
    EXPECT_EQ(datas().GetSkinId(kEpic, Skins(kEpic)[5]), 5);
    // A skin that is not in the list gives 9, one past the last valid id, so the result must be
    // checked before it is used as an index.
    EXPECT_EQ(datas().GetSkinId(kCommon, Skins(kRare)[5]), kSkinsPerRarity)
        << "another rarity: the list length";
    EXPECT_EQ(datas().GetSkinId(kRare, nullptr), kSkinsPerRarity);
    // An unknown type gives 0, which is also the id of a real first skin, so 0 alone does not show
    // that the type was valid.
    EXPECT_EQ(datas().GetSkinId(7, Skins(kCommon)[0]), 0) << "a type that addresses nothing";
}

TEST_F(WalletTest, RandomUnlockedSkinIsAnOwnedSkinWeightedByRarity) {
    for (int draw = 0; draw < 100; ++draw)
        ASSERT_EQ(datas().GetRandomUnlockedSkin(), Skins(kCommon)[0]) << "only the starting skin is owned";

    // With the starting skin (weight 200) and rare skin 4 (weight 30) owned.
    datas().UnlockSkin(kRare, 4);
    int rare = 0;
    // The rare skin's share is 30 / (200 + 30), so 2300 draws give 300 on average. The standard
    // deviation is about 16, which puts the limits of 200 and 400 some six deviations away.
    constexpr int kDraws = 2300;
    for (int draw = 0; draw < kDraws; ++draw) {
        const auto skin = datas().GetRandomUnlockedSkin();
        ASSERT_TRUE(skin == Skins(kCommon)[0] || skin == Skins(kRare)[4]);
        rare += skin == Skins(kRare)[4];
    }
    EXPECT_GT(rare, 200); // 300 expected
    EXPECT_LT(rare, 400);
}

// ---- saving and settings --------------------------------------------------------------------------

TEST_F(WalletTest, SaveWritesOnlyDirtyDataAndAFailedSaveStaysDirty) {
    datas().coins(42);
    datas().SaveDatas();
    const auto saved = w.ReadSaveFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, 42u);
    EXPECT_FALSE(datas().dirty());
    // The settings are written with the record, under the keys that stored files already use.
    const engine::PreferenceStore& store = w.platform->Preferences();
    // The fallback of -1 tells a missing key from a stored 0 or 1. Renaming a key would lose the
    // setting in files already stored.
    for (const char* key : {"muM46mbgv4674mblh353", "kb457hfj343jbj3535l2", "sfg57d3g496z8edf32g1sdhs"})
        EXPECT_EQ(store.GetInt(key, -1), 1) << key;
    EXPECT_EQ(store.GetInt("mihsd5fg74df2gh1df5g7h", -1), 0);
    EXPECT_EQ(store.GetFloat("387649jvukg3563jv2gvhjkh", -1.f), 1.f);
    EXPECT_EQ(store.GetFloat("35ljnmh3546754jkbj078jh", -1.f), 1.f);

    // With the file gone, a second save that wrote anything would bring it back.
    fs::remove(w.SavePath());
    datas().SaveDatas();
    EXPECT_FALSE(fs::exists(w.SavePath())) << "the second save finds nothing dirty";

    // A directory in the file's place makes the write fail; the change then waits for the next save.
    fs::create_directories(w.SavePath() / "occupied");
    datas().coins(43);
    {
        // The expected error covers Flush as well as SaveDatas, because the failed write may only
        // be reported there.
        testing_support::ExpectedLogErrors expected{"cannot save the player's progress"};
        datas().SaveDatas();
        datas().Flush(); // the file is written off the frame: its outcome comes back here
    }
    EXPECT_TRUE(datas().dirty());
    // The directory is not empty, so a plain remove would fail here.
    fs::remove_all(w.SavePath());
    datas().SaveDatas();
    EXPECT_FALSE(datas().dirty());
    // 43 was set before the failed save and not again since, so the retry wrote it from the dirty
    // flag alone.
    EXPECT_EQ(w.ReadSaveFile()->coins, 43u);
}

TEST_F(WalletTest, SettingsMarkTheDataDirtyAndSetTheMixer) {
    struct Case {
        const char* name;
        void (*set)(GameDatas&);
        const char* parameter; // none: no mixer effect
        float decibels;
    };
    // Volumes map to decibels in a straight line, 80 * volume - 80: 0.5 gives -40, 0.25 gives -60
    // and 0 gives -80. Values outside 0 to 1 are clamped first, so 5 acts as 1 and -3 as 0. The
    // sound switch moves Master between -80 and 0.
    const Case cases[] = {
        {"music half", [](GameDatas& d) { d.musicVolume(0.5f); }, "Music", -40.f},
        {"music off", [](GameDatas& d) { d.musicVolume(0.f); }, "Music", -80.f},
        {"sfx quarter", [](GameDatas& d) { d.sfxVolume(0.25f); }, "Sfx", -60.f},
        {"music beyond full", [](GameDatas& d) { d.musicVolume(5.f); }, "Music", 0.f},
        {"sfx below silent", [](GameDatas& d) { d.sfxVolume(-3.f); }, "Sfx", -80.f},
        {"sound off", [](GameDatas& d) { d.isSoundActive(false); }, "Master", -80.f},
        {"sound on", [](GameDatas& d) { d.isSoundActive(true); }, "Master", 0.f},
        {"vibration unchanged", [](GameDatas& d) { d.isVibrationActive(true); }, nullptr, 0.f},
        {"notifications", [](GameDatas& d) { d.enableOENotifications(true); }, nullptr, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        datas().dirty(false);
        c.set(datas());
        EXPECT_TRUE(datas().dirty()) << "even a value that does not change marks the data";
        if (c.parameter) {
            EXPECT_FLOAT_EQ(w.MixerLevel(c.parameter), c.decibels);
        }
    }
}

// Both are counted up with + 1 and shown plus one, at the win and on the screens.
TEST_F(WalletTest, LevelAndChestStepStayWhereOneMoreStillFits) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t set;
        std::int32_t read;
    };
    // The largest value is held one lower, so adding one to what is read gives at most kMost and
    // cannot overflow. Negative values read as 0.
    for (const Case c : {Case{kMost, kMost - 1}, Case{kMost - 1, kMost - 1}, Case{-5, 0}, Case{7, 7}}) {
        SCOPED_TRACE(c.set);
        datas().level(c.set);
        EXPECT_EQ(datas().level(), c.read);
        datas().chestRoomProgressionStep(c.set);
        EXPECT_EQ(datas().chestRoomProgressionStep(), c.read);
    }
}

TEST_F(WalletTest, FailingSavesAreSaidOnceUntilOneSucceeds) {
    fs::create_directories(w.SavePath() / "occupied"); // a directory in the file's place
    int errors = 0;
    // The sink holds a reference to the local counter, so it must be replaced before the test
    // returns.
    engine::Log::SetSink(
        [&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
    {
        testing_support::ExpectedLogErrors expected{"cannot save the player's progress"};
        for (int save = 0; save < 3; ++save) {
            // A new change each round keeps the data dirty; a clean record would make SaveDatas
            // skip the write.
            datas().coins(static_cast<std::uint64_t>(save));
            datas().SaveDatas();
            datas().Flush();
            EXPECT_TRUE(datas().saveFailed());
        }
    }
    engine::Log::SetSink({});
    // Three failed writes, one logged error: saveFailed stays set between them, and the repeats
    // are silent.
    EXPECT_EQ(errors, 1);
    fs::remove_all(w.SavePath());
    // No new change is needed, as the last failure left the data dirty.
    datas().SaveDatas();
    datas().Flush();
    EXPECT_FALSE(datas().saveFailed());
}

TEST_F(WalletTest, LoadSettingsPushesTheSettingsToTheMixerAndClearsDirty) {
    datas().musicVolume(0.5f);
    datas().sfxVolume(0.75f);
    datas().isSoundActive(false);
    // Puts the mixer at odds with the settings, so the levels checked below can only come from
    // LoadSettings.
    ApplicationManager::assets().audioMixer->SetFloat("Music", 0.f);
    ApplicationManager::assets().audioMixer->SetFloat("Sfx", 0.f);
    ApplicationManager::assets().audioMixer->SetFloat("Master", 0.f);
    datas().coins(9);
    ASSERT_TRUE(datas().dirty());

    datas().LoadSettings();
    EXPECT_FLOAT_EQ(w.MixerLevel("Music"), -40.f);
    // 80 * 0.75 - 80 = -20.
    EXPECT_FLOAT_EQ(w.MixerLevel("Sfx"), -20.f);
    EXPECT_FLOAT_EQ(w.MixerLevel("Master"), -80.f);
    // The clear covers the whole record: the pending coin change above loses its mark too, so a
    // later SaveDatas would not write it.
    EXPECT_FALSE(datas().dirty());
}

} // namespace
