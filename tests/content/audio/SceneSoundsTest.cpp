// The main scene's sounds as a player hears them, read from the world's mix: the music loops on
// its own group from the start and follows the music volume; the spray hisses while switched on,
// the filling pen buzzes while it works a tooth, and the win plays its jingle.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/gameplay/GameManager.h"
#include "game/tools/CleaningTool.h"
#include "game/tools/ToolSelector.h"
#include "support/content/RootWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Tandor::GameManager;

class SceneSoundsTest : public testing::Test {
protected:
    SceneSoundsTest() { w.Step(); } // the data arrive and the first level is loaded

    GameManager& Game() const { return *GameManager::Instance(); }
    // The loudest value of the latest frame's mix.
    float Loudness() const {
        float peak = 0;
        for (const float value : engine::AudioSystem::Of(*w.world).FrameMix())
            peak = std::max(peak, std::abs(value));
        return peak;
    }
    const engine::AudioSource& Music() const {
        const engine::Object* music = w.world->ActiveScene().Find("Music");
        EXPECT_NE(music, nullptr);
        return *music->GetComponent<engine::AudioSource>();
    }

    testing_support::RootWorld w;
};

TEST_F(SceneSoundsTest, TheMusicLoopsOnItsGroupAndFollowsTheMusicVolume) {
    const engine::AudioSource& music = Music();
    EXPECT_EQ(music.definition.mixerGroup, "Music");
    EXPECT_TRUE(music.IsPlaying()) << "on the menu from the start";
    w.Step(static_cast<int>(std::ceil(60 * music.definition.clip->Length())) + 30);
    EXPECT_TRUE(music.IsPlaying()) << "it runs on past its length";
    EXPECT_EQ(music.PlayCount(), 1) << "by looping, not by starting again";
    EXPECT_GT(Loudness(), 0.05f);
    w.Datas().musicVolume(0);
    w.Step();
    EXPECT_EQ(Loudness(), 0.f) << "nothing else plays on the menu";
    w.Datas().musicVolume(1);
    w.Datas().sfxVolume(0);
    w.Step();
    EXPECT_GT(Loudness(), 0.05f) << "the effects' volume leaves the music alone";
}

TEST_F(SceneSoundsTest, TheSprayHissesWhileSwitchedOnAndStopsWithIt) {
    w.Datas().musicVolume(0);
    Game().StartGame();
    w.Step(60); // the first level cleans: the spray is in view
    engine::Object& spray = *Game().m_toolSelector->m_cleaningSpray;
    ASSERT_TRUE(spray.ActiveInHierarchy());
    const engine::AudioSource& hiss = *spray.GetComponent<Tandor::Tools::CleaningTool>()->m_spraySound;
    EXPECT_EQ(hiss.definition.mixerGroup, "Sfx");
    EXPECT_FALSE(hiss.IsPlaying());

    engine::Input& input = engine::Input::Of(*w.world);
    input.PressPointer(0, glm::vec2(input.ScreenWidth(), input.ScreenHeight()) * glm::vec2(0.5f, 0.6f));
    w.Step(30); // held past the switch-on count-down
    EXPECT_TRUE(hiss.IsPlaying());
    EXPECT_GT(Loudness(), 0.05f);
    w.Datas().sfxVolume(0);
    w.Step();
    EXPECT_EQ(Loudness(), 0.f) << "the effects' volume reaches the spray";
    w.Datas().sfxVolume(1);
    input.ReleasePointer(0);
    w.Step(2);
    EXPECT_FALSE(hiss.IsPlaying());
    EXPECT_EQ(Loudness(), 0.f);
}

TEST_F(SceneSoundsTest, TheFillingPenBuzzesWhileItWorksAToothAndTheWinPlaysItsJingle) {
    w.Datas().musicVolume(0);
    w.Datas().level(1); // the second level fills cavities
    Game().Restart(false);
    Game().StartGame();
    w.Step(60);
    engine::Object& pen = *Game().m_toolSelector->m_repairingTool;
    ASSERT_TRUE(pen.ActiveInHierarchy());
    const engine::AudioSource& buzz = *Game().m_repairingSound;
    EXPECT_EQ(&buzz.GetObject(), &pen);
    EXPECT_FALSE(buzz.IsPlaying()) << "idle until it touches a tooth";

    // The pen's axis onto a cavity: its reach is a cylinder around that axis.
    const Tandor::TeethMeshControler* cavity = nullptr;
    for (const auto& tooth : Game().teeth())
        if (tooth && tooth->HaveRepairing() && tooth->m_teethMeshController &&
            !tooth->m_teethMeshController->cavitySelectedPoints().empty())
            cavity = tooth->m_teethMeshController.Get();
    ASSERT_NE(cavity, nullptr);
    const glm::vec3 away = pen.GetTransform().Position();
    pen.GetTransform().SetPosition(
        cavity->GetTransform().TransformPoint(cavity->cavitySelectedPoints().front().position));
    w.Step(2);
    EXPECT_TRUE(buzz.IsPlaying());
    EXPECT_GT(Loudness(), 0.05f);
    pen.GetTransform().SetPosition(away + glm::vec3(0.f, 5.f, 0.f));
    w.Step(2);
    EXPECT_FALSE(buzz.IsPlaying()) << "silent once it leaves the tooth";

    const engine::AudioSource& jingle = *Game().m_winSound;
    EXPECT_FALSE(jingle.IsPlaying());
    while (Game().gameState() == GameManager::GameState::Game)
        Game().NextActivity();
    w.Step();
    EXPECT_TRUE(jingle.IsPlaying());
    EXPECT_GT(Loudness(), 0.05f);
}

} // namespace
