// Sixty frames of each activity in full swing, the bot's finger moving the tool: the engine, the game
// and its content allocate nothing in them, so a frame never waits on the heap. What the bot
// allocates is counted and shown, not judged: it is not part of the game.
#include "engine/input/Input.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "main/automation/LevelPlayer.h"
#include "support/engine/AllocationCounter.h"
#include "support/engine/AllocationSites.h"
#include "support/content/RootWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

using Tandor::Activity;
using Tandor::GameManager;
using testing_support::AllocationSites;
using testing_support::CodeLayer;

constexpr int kWarmUpFrames = 60; // of the activity with the finger down, before counting
constexpr int kCountedFrames = 60;
constexpr int kFrameLimit = 60 * 60;
constexpr int kGeneratedLevel = 40; // as many teeth for each activity as any level has
constexpr int kDraws = 20;          // of generated levels, to find one with the activity
// The engine calls that create what the game asks for: their allocations are the game's.
constexpr std::string_view kCreators[] = {
    "engine::World::Instantiate",
    "engine::World::CreateObject",
    "engine::Object::CreateChild",
    "engine::Object::AddComponent",
    "engine::Component::StartCoroutine",
    "engine::Tweens::To",
    "engine::CreateSequence",
    "engine::DO", // the tween starters: DOScale, DOFloat, ...
};

bool PointerMoved(const engine::Input& input) {
    const auto& changes = input.PointerChanges();
    return input.GetPointer() && std::any_of(changes.begin(), changes.end(), [](const auto& change) {
               return change.kind == engine::PointerChange::Kind::Move;
           });
}

double PerFrame(std::size_t allocations) {
    return static_cast<double>(allocations) / kCountedFrames;
}

// The game after its first frame, when the data have arrived and the menu shows.
GameManager& FirstFrame(testing_support::RootWorld& w) {
    w.Step();
    return *GameManager::Instance();
}

class SteadyFrameAllocationTest : public testing::TestWithParam<Activity> {
protected:
    // Draws generated levels, which have the most teeth to work on, until one has the activity, and
    // skips to it.
    bool StartActivity() {
        w.Datas().level(kGeneratedLevel);
        for (int draw = 0; draw < kDraws; ++draw) {
            game.Restart(false);
            w.Step();
            const auto& planned = game.activities();
            if (std::find(planned.begin(), planned.end(), GetParam()) == planned.end()) continue;
            game.StartGame();
            for (int frames = 0; game.activity() == Activity::None && frames < kFrameLimit; ++frames)
                w.Step();
            while (game.activity() != GetParam() && game.gameState() == GameManager::GameState::Game)
                game.NextActivity();
            return game.activity() == GetParam();
        }
        return false;
    }

    // Plays until the finger has been down for the warm-up: by then every tooth, tool and particle
    // system in reach has done what it does once.
    void WarmUp() {
        const engine::Input& input = engine::Input::Of(*w.world);
        int down = 0;
        for (int frames = 0; down < kWarmUpFrames && frames < kFrameLimit; ++frames) {
            player.Play();
            w.Step();
            if (input.GetPointer()) ++down;
        }
    }

    testing_support::RootWorld w;
    GameManager& game = FirstFrame(w);
    dentist::automation::LevelPlayer player{*w.world, game};
};

TEST_P(SteadyFrameAllocationTest, NothingAllocatesWhileTheToolMoves) {
    if (!AllocationSites::CanAttribute()) GTEST_SKIP() << "attributing allocations needs the sanitizers";
    ASSERT_TRUE(StartActivity());
    WarmUp();
    ASSERT_EQ(game.activity(), GetParam()) << "the activity ended while warming up";
    const engine::Input& input = engine::Input::Of(*w.world);
    int moved = 0;
    int held = 0;
    testing_support::AllocationCounter counter;
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        player.Play();
        w.Step();
        moved += PointerMoved(input) ? 1 : 0;
        held += input.GetPointer() ? 1 : 0;
    }
    counter.Stop();
    ASSERT_EQ(game.activity(), GetParam()) << "the activity ended while counting";
    // The clamp holds still while its jaws close: the finger stays down, moving now and then.
    EXPECT_GE(held, kCountedFrames / 2) << "the finger was mostly off the screen";
    EXPECT_GT(moved, 0) << "the tool never moved";
    const AllocationSites sites(counter.Kept(), kCreators);
    std::cout << "allocations per frame: engine " << PerFrame(sites.Count(CodeLayer::Engine)) << ", game "
              << PerFrame(sites.Count(CodeLayer::Game)) << ", content "
              << PerFrame(sites.Count(CodeLayer::Content)) << ", bot "
              << PerFrame(sites.Count(CodeLayer::Main)) << "\n";
    EXPECT_EQ(sites.Count(CodeLayer::Engine), 0u) << sites.Describe(CodeLayer::Engine);
    EXPECT_EQ(sites.Count(CodeLayer::Content), 0u) << sites.Describe(CodeLayer::Content);
    EXPECT_EQ(sites.Count(CodeLayer::Game), 0u) << sites.Describe(CodeLayer::Game);
}

INSTANTIATE_TEST_SUITE_P(EachActivity, SteadyFrameAllocationTest,
                         testing::Values(Activity::Cleaning, Activity::Repairing, Activity::Cutting,
                                         Activity::Removing, Activity::Engraving),
                         [](const testing::TestParamInfo<Activity>& param) {
                             return std::string(Tandor::ActivityName(param.param));
                         });

} // namespace
