// Cost of a level change in the main scene: generating a twelve-tooth level and loading it (the old
// teeth destroyed, the new ones placed in their slots) through the frame in which the new teeth set
// themselves up; and, for scale, building the whole main scene at start-up.
#include "content/GameScenes.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kGeneratedLevel = 20; // a mid-game mouth: two to four teeth per activity

// The game's own scenes on the headless backend, with a data directory of its own.
struct MainScene {
    MainScene()
        : directory(std::filesystem::temp_directory_path() / ("dentist-bench-" + std::to_string(::getpid()))),
          platform(Settings(directory)), world(platform), backend(world) {
        content::RegisterGameScenes(world);
    }
    ~MainScene() {
        world.Quit();
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

    static engine::PlatformSettings Settings(const std::filesystem::path& directory) {
        std::filesystem::create_directories(directory);
        engine::PlatformSettings settings;
        settings.dataDirectory = directory;
        return settings;
    }

    std::filesystem::path directory;
    engine::Platform platform;
    engine::World world;
    engine::HeadlessBackend backend;
};

void BM_LoadGeneratedLevel(benchmark::State& state) {
    MainScene scene;
    scene.world.LoadSceneNow("InitScene");
    scene.backend.RunFrames(3); // the data and the first level
    Tandor::GameManager& game = *Tandor::GameManager::Instance();
    Tandor::Level& record = *Tandor::ApplicationManager::assets().randomLevel;
    for (auto _ : state) {
        game.LoadLevel(record.GenerateRandom(scene.world, kGeneratedLevel), false);
        scene.backend.RunFrame(); // the teeth's first frame
        benchmark::DoNotOptimize(game.teeth().data());
    }
    state.counters["teeth"] = static_cast<double>(game.teeth().size());
}
BENCHMARK(BM_LoadGeneratedLevel)->Unit(benchmark::kMillisecond);

void BM_BuildMainScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming(); // the platform and the run's end (saving, teardown) are not the scene's
        auto scene = std::make_unique<MainScene>();
        state.ResumeTiming();
        scene->world.LoadSceneNow("InitScene");
        scene->backend.RunFrame(); // the data arrives and the first level loads
        benchmark::DoNotOptimize(Tandor::GameManager::Instance());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMainScene)->Unit(benchmark::kMillisecond);

} // namespace
