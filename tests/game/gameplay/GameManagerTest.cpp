// The level run: which level loads, the activity sequence and its announcements, the completion
// thresholds, the win with its reward and delays, the loss, and restarts.
#include "ToothFixture.h"

#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/HitGums.h"
#include "game/gameplay/Level.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using Tandor::Activity;
using Tandor::GameManager;
using testing::ElementsAre;

namespace {

// A main scene in miniature: the root, the controller with twelve slots, and a catalogue whose
// authored levels the test writes. The root's first frame loads the data and the first level.
class LevelRun : public testing_support::HeadlessWorld {
public:
    using Author = std::function<void(LevelRun&)>;

    // `author` runs in the middle of construction, when the assets, the root and the controller
    // exist but nothing has been loaded; levels added later than that would miss the first load. A
    // `savedLevel` of 0 writes no save at all.
    explicit LevelRun(const Author& author, int savedLevel = 0) {
        assets->StainedTexture = testing_support::SolidTexture({200, 170, 110, 255});
        assets->CleanedTexture = testing_support::SolidTexture({255, 255, 255, 255});
        assets->CavityMaterial = std::make_shared<engine::Material>();
        assets->randomLevel = std::make_shared<Tandor::Level>();
        // Twelve empty entries, one for each slot of the controller, serve as the frame of a
        // generated mouth.
        assets->randomLevel->teeth.resize(12);
        assets->EngravingTextures = {testing_support::SolidTexture({255, 255, 255, 255}, 16)};
        auto config = std::make_shared<Tandor::GameConfig>();
        auto& rootObject = world->CreateObject("ApplicationManager");
        // The root and the controller stay inactive while their fields are filled, and are
        // switched on only once the levels, the save and the event handlers are in place.
        rootObject.SetActive(false);
        root = &rootObject.AddComponent<Tandor::ApplicationManager>();
        root->m_gameConfig = config;
        root->m_gameAssets = assets;
        root->m_gameDatas = std::make_shared<Tandor::GameDatas>(platform->DataDirectory(),
                                                                platform->Preferences(), assets, config);
        auto& controller = world->CreateObject("GameManager");
        controller.SetActive(false);
        game = &controller.AddComponent<GameManager>();
        for (int i = 0; i < 12; ++i)
            game->m_teethParents.emplace_back(&controller.CreateChild("slot" + std::to_string(i)));
        if (author) author(*this);
        if (savedLevel != 0) {
            Tandor::SavedDatas saved;
            saved.level = savedLevel;
            Tandor::SavedDatas::SaveDatas(saved, platform->DataDirectory());
        }
        // Subscribing before activation lets the run record the "None>None" announced while the
        // first level loads.
        GameManager::OnActivityChange.Add(this, &LevelRun::OnActivity);
        GameManager::OnProgressUpdate.Add(this, &LevelRun::OnProgress);
        GameManager::OnLevelEnd.Add(this, &LevelRun::OnEnd);
        controller.SetActive(true);
        rootObject.SetActive(true);
        Step();
    }
    // The events are static and outlive this object. Without the removal, the next run's
    // announcements would call handlers on a destroyed LevelRun.
    ~LevelRun() {
        GameManager::OnActivityChange.RemoveAll(this);
        GameManager::OnProgressUpdate.RemoveAll(this);
        GameManager::OnLevelEnd.RemoveAll(this);
    }

    // A template tooth; `setUp` sets its work.
    engine::Ref<Tandor::Teeth> Tooth(const std::function<void(Tandor::Teeth&)>& setUp = {},
                                     const std::function<void(Tandor::TeethMeshControler&)>& author = {}) {
        // `author` goes on to the prefab builder and edits mesh points, which is how cavity and
        // deform work arises; `setUp` runs afterwards on the finished tooth. The counter keeps the
        // prefab names distinct within a run.
        engine::Object& prefab =
            testing_support::MakeToothPrefab(*world, "tooth" + std::to_string(m_prefabs++), author);
        auto* tooth = prefab.GetComponent<Tandor::Teeth>();
        if (setUp) setUp(*tooth);
        return tooth;
    }
    // The order of the calls is the level index: the first level added is the one a run without a
    // save loads.
    void AddLevel(std::vector<engine::Ref<Tandor::Teeth>> teeth) {
        auto level = std::make_shared<Tandor::Level>();
        level->teeth = std::move(teeth);
        assets->levels.push_back(level);
    }

    std::shared_ptr<Tandor::GameAssets> assets = std::make_shared<Tandor::GameAssets>();
    Tandor::ApplicationManager* root = nullptr;
    GameManager* game = nullptr;
    std::vector<std::string> announced;
    std::vector<float> progress;
    std::vector<std::string> ends;

private:
    // Records each announcement as "current>next", so one list shows both the order and the
    // preview of the following activity.
    void OnActivity(Activity activity, Activity next) {
        announced.push_back(std::string(Tandor::ActivityName(activity)) + ">" + Tandor::ActivityName(next));
    }
    void OnProgress(float value) { progress.push_back(value); }
    void OnEnd(bool win, float multiplier) {
        ends.push_back((win ? "win@" : "loss@") + std::to_string(GetFrame()) + "x" +
                       std::to_string(multiplier).substr(0, 3));
    }
    long long GetFrame() const { return world->GetTime().frameCount; }
    int m_prefabs = 0;
};

void Cleaning(Tandor::Teeth& t) {
    t.m_useCleaning = true;
}
void Removing(Tandor::Teeth& t) {
    t.m_useRemoving = true;
}
void Engraving(Tandor::Teeth& t) {
    // There is no flag for engraving; a tooth has that work once it is given an engrave texture.
    t.SetEngraveTexture(testing_support::SolidTexture({255, 255, 255, 255}, 16));
}
// Builds a mesh edit that puts the first two points visited in the given list and moves them by
// 0.01 along negative z. Points in Cavity make repairing work, points in Deform cutting work. The
// list is captured by value since the returned function outlives this call, and the count restarts
// for each tooth.
std::function<void(Tandor::TeethMeshControler&)> TwoPoints(Tandor::TeethMeshControler::EditMode list) {
    return [list](Tandor::TeethMeshControler& c) {
        int n = 0;
        c.SelectPoints([&](const auto&) { return n++ < 2; }, list);
        c.EditPoints(list, [](const auto& p) { return p.position + glm::vec3(0, 0, -0.01f); });
    };
}

TEST(GameManagerTest, AWorkFreeLevelIsWonByTheStartSequenceWithTheFullReward) {
    LevelRun run([](LevelRun& r) { r.AddLevel({r.Tooth()}); });
    EXPECT_THAT(run.announced, ElementsAre("None>None"));
    EXPECT_EQ(run.game->teeth().size(), 1u);
    EXPECT_EQ(run.game->gameState(), GameManager::GameState::Menu);

    run.game->StartGame(); // frame 1 is over; the sequence waits for its end, then 0.08 s
    EXPECT_EQ(run.game->gameState(), GameManager::GameState::Game);
    // At 60 frames a second 0.08 s is 4.8 frames, so frame 6 is still too early and the win falls
    // in frame 7.
    run.Step(5);
    EXPECT_EQ(run.game->gameState(), GameManager::GameState::Game) << "not before 0.08 s";
    run.Step(2);
    EXPECT_EQ(run.game->gameState(), GameManager::GameState::End);
    // With no work on the tooth, the only activity is None, so the start sequence steps straight
    // from it to End.
    EXPECT_THAT(run.announced, ElementsAre("None>None", "End>None"));
    // The coins and the next level are stored as soon as the level is won, well before the end is
    // announced.
    EXPECT_EQ(Tandor::ApplicationManager::datas().coins(), 775u);
    EXPECT_EQ(Tandor::ApplicationManager::datas().level(), 1);
    run.Step(70); // frame 78: 1.2 s after frame 7 is not quite there
    EXPECT_TRUE(run.ends.empty()) << "announced 1.2 s later";
    run.Step(2);
    ASSERT_EQ(run.ends.size(), 1u);
    // The exact frame in the middle of the string is left unchecked; just the outcome and the
    // factor count here.
    EXPECT_EQ(run.ends[0].substr(0, 4), "win@");
    EXPECT_EQ(run.ends[0].substr(run.ends[0].size() - 4), "x1.0");
}

TEST(GameManagerTest, ActivitiesFollowTheFixedOrderAndAnnounceTheNextOne) {
    using Mode = Tandor::TeethMeshControler::EditMode;
    LevelRun run([](LevelRun& r) {
        // The teeth are listed out of playing order on purpose, so the expected sequence can only
        // come from the manager's own order and not from the level.
        r.AddLevel({r.Tooth(Engraving), r.Tooth({}, TwoPoints(Mode::Deform)), r.Tooth(Cleaning),
                    r.Tooth({}, TwoPoints(Mode::Cavity)), r.Tooth(Removing)});
    });
    EXPECT_THAT(run.game->activities(),
                ElementsAre(Activity::None, Activity::Removing, Activity::Cleaning, Activity::Repairing,
                            Activity::Cutting, Activity::Engraving));
    // Six calls: five enter the five kinds of work, and the sixth leaves Engraving and ends the
    // level. The last real activity announces None as its successor, not End.
    for (int i = 0; i < 6; ++i)
        run.game->NextActivity();
    EXPECT_THAT(run.announced,
                ElementsAre("None>None", "Removing>Cleaning", "Cleaning>Repairing", "Repairing>Cutting",
                            "Cutting>Engraving", "Engraving>None", "End>None"));
    EXPECT_EQ(run.game->gameState(), GameManager::GameState::End);
}

// The "teeth" tag moves with the activity: a tooth carries it only while its own kind of work is
// running and is "Untagged" otherwise. NextActivity is called directly, so no frames have to pass.
TEST(GameManagerTest, ToolRaysOnlyReachTheTeethWithTheRunningWork) {
    LevelRun run([](LevelRun& r) { r.AddLevel({r.Tooth(Cleaning), r.Tooth(Removing)}); });
    run.game->NextActivity(); // Removing
    EXPECT_EQ(run.game->teeth()[0]->GetObject().Tag(), "Untagged");
    EXPECT_EQ(run.game->teeth()[1]->GetObject().Tag(), "teeth");
    run.game->NextActivity(); // Cleaning
    EXPECT_EQ(run.game->teeth()[0]->GetObject().Tag(), "teeth");
    EXPECT_EQ(run.game->teeth()[1]->GetObject().Tag(), "Untagged");
}

TEST(GameManagerTest, FillingEndsAtNinetyFourPercentAndRemovingOnlyWhenAllAreReplaced) {
    using Mode = Tandor::TeethMeshControler::EditMode;
    struct Case {
        Activity activity;
        int teeth;
        float value; // per-tooth completion, or how many teeth are replaced
        bool ends;
    };
    // Repairing is tried right at its threshold and just under it. For Removing the value counts
    // teeth: 11 of 12 is about 0.917 and goes on, 12 of 12 ends.
    for (const Case c :
         {Case{Activity::Repairing, 2, 0.94f, true}, Case{Activity::Repairing, 2, 0.9399f, false},
          Case{Activity::Removing, 12, 11, false}, Case{Activity::Removing, 12, 12, true}}) {
        LevelRun run([&](LevelRun& r) {
            std::vector<engine::Ref<Tandor::Teeth>> teeth;
            // All teeth get the same single kind of work, so the activity under test is the first
            // one after None and the start sequence leads straight to it.
            for (int i = 0; i < c.teeth; ++i)
                teeth.push_back(c.activity == Activity::Removing ? r.Tooth(Removing)
                                                                 : r.Tooth({}, TwoPoints(Mode::Cavity)));
            r.AddLevel(teeth);
        });
        run.game->StartGame();
        run.Step(7);
        ASSERT_EQ(run.game->activity(), c.activity);
        for (int i = 0; i < c.teeth; ++i) {
            Tandor::Teeth& tooth = *run.game->teeth()[static_cast<std::size_t>(i)];
            if (c.activity == Activity::Removing) {
                if (i < static_cast<int>(c.value)) tooth.IsReplaced(true);
            } else {
                tooth.RepairingCompletion = c.value;
            }
        }
        // Completion is judged in the frame update, so setting the values alone changes nothing
        // until one frame has run.
        run.Step();
        EXPECT_EQ(run.game->activity() == Activity::End, c.ends)
            << Tandor::ActivityName(c.activity) << " " << c.value;
        ASSERT_FALSE(run.progress.empty());
        // Progress is the share of teeth replaced for Removing. For Repairing every tooth holds
        // the same value, so the overall progress equals it.
        const float expected =
            c.activity == Activity::Removing ? c.value / static_cast<float>(c.teeth) : c.value;
        EXPECT_FLOAT_EQ(run.progress.back(), expected);
    }
}

TEST(GameManagerTest, ALossIsAnnouncedAtOnceAndChangesNothingSaved) {
    LevelRun run([](LevelRun& r) { r.AddLevel({r.Tooth(Cleaning)}); });
    run.game->StartGame();
    run.Step(7);
    run.game->LevelEnd(false);
    // One frame from the constructor and seven from the test make frame 8, the current one: a loss
    // has no delay, unlike the 1.2 s before a win is announced.
    EXPECT_THAT(run.ends, ElementsAre("loss@8x1.0"));
    EXPECT_EQ(Tandor::ApplicationManager::datas().coins(), 0u);
    EXPECT_EQ(Tandor::ApplicationManager::datas().level(), 0);

    // With true the state goes straight to Game, where false leads to Menu, but the activity stays
    // at End until StartGame is called. The mood is back at its full 150.
    run.game->Restart(true);
    EXPECT_EQ(run.game->gameState(), GameManager::GameState::Game);
    EXPECT_EQ(run.game->activity(), Activity::End);
    run.Step(30);
    EXPECT_EQ(run.game->activity(), Activity::End) << "nothing plays before StartGame";
    EXPECT_FLOAT_EQ(run.game->mood(), 150.f);
}

// Gums straight ahead of a working tool, away from the teeth: every physics step touches them.
void AddToolOverGums(LevelRun& run) {
    // The square lies 5 units along z from the tool. Both sit at x = 100, so the tool's ray meets
    // the gums and no tooth.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    engine::Object& gums = run.world->CreateObject("gums");
    gums.SetTag("gums");
    gums.GetTransform().localPosition = {100, 0, 5};
    gums.AddComponent<engine::MeshCollider>().sharedMesh = mesh;
    engine::Object& tool = run.world->CreateObject("tool");
    tool.GetTransform().localPosition = {100, 0, 0};
    tool.AddComponent<HitGums>().m_rayOrigin = tool;
}

TEST(GameManagerTest, EachGumHitCostsTheConfiguredMoodAndBelowTenTheLevelIsLost) {
    struct Case {
        std::int32_t loss;
        bool lost;
        float mood; // at the loss, or after 4 s of contact: 150 less the loss of each hit
    };
    // One hit counts per second of steady contact, the first at once.
    const Case cases[] = {{0, false, 150}, {50, true, 0}, {70, true, -60}, {141, true, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE("loss " + std::to_string(c.loss));
        LevelRun run([](LevelRun& r) { r.AddLevel({r.Tooth(Cleaning)}); });
        // The loss is set once the run has loaded and before the tool exists, so the first hit
        // already uses it.
        Tandor::ApplicationManager::config().game.gumHitMoodLoss = c.loss;
        run.game->StartGame();
        run.Step(7);
        ASSERT_EQ(run.game->activity(), Activity::Cleaning);
        AddToolOverGums(run);
        // 240 frames are 4 s, enough for the three hits of the slowest loss. Stopping at the first
        // end keeps the mood as it was at that moment.
        for (int frame = 0; frame < 240 && run.ends.empty(); ++frame)
            run.Step();
        EXPECT_FLOAT_EQ(run.game->mood(), c.mood);
        EXPECT_EQ(run.ends.size(), c.lost ? 1u : 0u);
        // Without a loss `ends` is empty, and front() on an empty vector is undefined.
        if (!c.lost) continue;
        EXPECT_EQ(run.ends.front().rfind("loss@", 0), 0u);
        EXPECT_EQ(run.game->gameState(), GameManager::GameState::End);
    }
}

TEST(GameManagerTest, NextToolDuringTheLastActivityWinsAndRestartLoadsTheNextLevel) {
    LevelRun run([](LevelRun& r) {
        r.AddLevel({r.Tooth(Cleaning)});
        r.AddLevel({r.Tooth(Removing), r.Tooth(Removing)});
    });
    run.game->StartGame();
    run.Step(7);
    ASSERT_EQ(run.game->activity(), Activity::Cleaning);
    // Skipping ahead from the last activity counts as a win even though the tooth was never
    // cleaned, so the saved level moves on from 0 to 1.
    run.game->NextActivity();
    EXPECT_EQ(run.game->gameState(), GameManager::GameState::End);
    run.game->Restart(false);
    EXPECT_EQ(run.game->gameState(), GameManager::GameState::Menu);
    // The teeth of the next level are looked at after one more frame, not directly after Restart.
    run.Step();
    EXPECT_EQ(run.game->teeth().size(), 2u);
    EXPECT_THAT(run.game->activities(), ElementsAre(Activity::None, Activity::Removing));
}

TEST(GameManagerTest, ASavedIndexPastTheAuthoredLevelsLoadsAGeneratedMouth) {
    using Mode = Tandor::TeethMeshControler::EditMode;
    LevelRun run(
        [](LevelRun& r) {
            // One authored level has only index 0, so the saved 1 passed below lies just past the
            // end.
            r.AddLevel({r.Tooth(Cleaning)});
            // Each of the six tables offers a tooth without work, one with a cavity and one to
            // cut, so the generator has different kinds to draw from.
            for (auto* table : {&r.assets->Top1Teeth, &r.assets->Top2Teeth, &r.assets->Top3Teeth,
                                &r.assets->Bottom1Teeth, &r.assets->Bottom2Teeth, &r.assets->Bottom3Teeth})
                *table = {r.Tooth(), r.Tooth({}, TwoPoints(Mode::Cavity)),
                          r.Tooth({}, TwoPoints(Mode::Deform))};
        },
        1);
    EXPECT_EQ(run.game->teeth().size(), 12u);
    EXPECT_GE(run.game->activities().size(), 4u) << "None and at least three activities";
    // Tooth i must hang under slot i; a mouth with twelve teeth in swapped places would fail here.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(run.game->teeth()[i]->GetObject().Parent(), run.game->m_teethParents[i].Get());
}

// The win's reward fills the wallet up to its largest balance, however large the balance already
// is or the remote reward grows.
TEST(GameManagerTest, AWinsRewardStopsAtTheLargestBalance) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* name;
        std::uint64_t balance, baseCoinsWin;
    };
    // In the first case a plain unsigned addition would wrap round to a tiny balance. In the
    // second the base of 10^19 still fits in 64 bits, whose largest value is about 1.8 x 10^19,
    // but the reward multiplied from it does not.
    for (const Case& c : {Case{"a balance near the largest", kMost - 100, 5},
                          Case{"a reward beyond the 64-bit range", 0, 10'000'000'000'000'000'000u}}) {
        SCOPED_TRACE(c.name);
        LevelRun run([](LevelRun& r) { r.AddLevel({r.Tooth()}); });
        // Balance and base reward are replaced after loading and before StartGame, so the win pays
        // out with both.
        Tandor::ApplicationManager::datas().coins(c.balance);
        Tandor::ApplicationManager::config().shop.baseCoinsWin = c.baseCoinsWin;
        run.game->StartGame();
        run.Step(8);
        EXPECT_EQ(run.game->gameState(), GameManager::GameState::End);
        EXPECT_EQ(Tandor::ApplicationManager::datas().coins(), kMost);
    }
}

TEST(GameManagerTest, PickSkinSetsTheRewardFactorOncePerWin) {
    LevelRun run([](LevelRun& r) {
        r.AddLevel({r.Tooth()});
        r.AddLevel({r.Tooth()});
        auto texture = testing_support::SolidTexture({1, 2, 3, 255}, 4);
        r.assets->commonSkins = {
            std::make_shared<Tandor::Skin>("c", Tandor::Skin::Rarity::COMMON, texture, texture)};
        r.assets->rareSkins = {
            std::make_shared<Tandor::Skin>("r", Tandor::Skin::Rarity::RARE, texture, texture)};
    });
    auto& datas = Tandor::ApplicationManager::datas();
    ASSERT_TRUE(datas.UnlockSkin(1, 0));
    auto& config = Tandor::ApplicationManager::config();
    config.game.basicSkinClientFrequency = 0; // only the rare skin can be drawn
    run.game->PickSkin();
    EXPECT_FLOAT_EQ(run.game->moneyMultiplier(), 1.5f);
    // The odds are swapped so that a fresh draw could only give the common skin. The factor
    // staying at 1.5 therefore shows that no second draw took place.
    config.game.basicSkinClientFrequency = 200;
    config.game.rareSkinClientFrequency = 0;
    run.game->PickSkin(); // already picked in this level: nothing changes
    EXPECT_FLOAT_EQ(run.game->moneyMultiplier(), 1.5f);
    run.game->StartGame();
    run.Step(8);
    // The product is 1162.5 and loses its fraction only at the end; cutting 232.5 to 232 first
    // would give 1160. Without a skin the same win pays 775.
    EXPECT_EQ(datas.coins(), 1162u) << "5 x (1.5 x 155), truncated";
    // The win has opened the pick again, and with the odds swapped it falls on the common skin,
    // whose factor is 1.
    run.game->PickSkin();
    EXPECT_FLOAT_EQ(run.game->moneyMultiplier(), 1.f);
}

} // namespace
