// The peak memory of the game played with pictures: the dentist executable, headless and so
// rendering offscreen on Mesa's llvmpipe, lets the bot win five levels and saves a picture of each
// activity and win. Run as a process of its own, so that the figure (the aim: 140 MB at most) is
// the game's alone, not this program's after the other benchmarks. Next to it, the peak of empty
// rendered frames (the GL context and the renderer alone): most of that is llvmpipe's libLLVM,
// mapped from its file, and no game can go below it.
#include "ChildRun.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void BM_RenderedAutoplayPeakMemory(benchmark::State& state) {
    const fs::path directory =
        fs::temp_directory_path() / ("dentist-bench-memory-" + std::to_string(::getpid()));
    ChildRun game;
    const ChildRun empty = RunMeasured({EMPTY_RENDERED_WORLD_EXE});
    for (auto _ : state) {
        fs::remove_all(directory);
        fs::create_directories(directory / "data");
        game = RunMeasured({DENTIST_EXE, "--headless", "--autoplay", "5", "--data-dir",
                            (directory / "data").string(), "--screenshot-dir",
                            (directory / "pictures").string()});
        if (!game.ok) {
            state.SkipWithError("dentist did not win its five levels");
            break;
        }
    }
    state.counters["peak_MB"] = game.peakMegabytes;
    if (empty.ok) {
        state.counters["empty_world_MB"] = empty.peakMegabytes;
        state.counters["above_empty_MB"] = game.peakMegabytes - empty.peakMegabytes;
    }
    std::error_code ignored;
    fs::remove_all(directory, ignored);
}
BENCHMARK(BM_RenderedAutoplayPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
