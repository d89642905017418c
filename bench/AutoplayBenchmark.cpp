// A whole level played headless by the bot, from the main menu's start button through the win
// popup's continue: game-logic frames per second (the aim: 30000 and more, 500 times real time)
// and the process's peak memory (the aim: 80 MB at most).
#include "content/GameScenes.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "main/automation/AutoPlayer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kLevel = 20; // a generated mid-game level: every activity, a few teeth each

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

void BM_BotPlaysALevel(benchmark::State& state) {
    const auto directory =
        std::filesystem::temp_directory_path() / ("dentist-bench-bot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    engine::PlatformSettings settings;
    settings.dataDirectory = directory;
    engine::Random::Shared().Seed(7);
    {
        engine::Platform platform(settings);
        engine::World world(platform);
        engine::HeadlessBackend backend(world);
        content::RegisterGameScenes(world);
        world.LoadSceneNow("InitScene");
        backend.RunFrames(3); // the data, the first level and the menu
        long long frames = 0;
        dentist::automation::GameHost host{&world,
                                           [&] {
                                               backend.RunFrame();
                                               ++frames;
                                           },
                                           {}};
        std::ostringstream progress;
        for (auto _ : state) {
            state.PauseTiming(); // the same level each time, waiting on the menu
            Tandor::ApplicationManager::datas().level(kLevel);
            Tandor::GameManager::Instance()->Restart(false);
            state.ResumeTiming();
            dentist::automation::AutoPlayer bot(host, {}, progress);
            std::string error;
            if (!bot.Run(error)) {
                state.SkipWithError(error.c_str());
                break;
            }
        }
        state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
        state.counters["frames/level"] =
            benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
        world.Quit();
    }
    state.counters["peak_MB"] = PeakMegabytes();
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}
BENCHMARK(BM_BotPlaysALevel)->Unit(benchmark::kMillisecond);

} // namespace
