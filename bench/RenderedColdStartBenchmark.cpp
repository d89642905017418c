// The rendered start as a player waits for it: the dentist executable from its launch to its exit
// after the first frame, drawn offscreen on Mesa's llvmpipe and saved as a picture (the aim:
// 0.35 s at most). Whole processes, each its own; the first run, not counted, fills the file cache
// and writes the save file that every later start reads.
#include "ChildRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

void BM_RenderedColdStart(benchmark::State& state) {
    const fs::path directory =
        fs::temp_directory_path() / ("dentist-bench-start-" + std::to_string(::getpid()));
    fs::create_directories(directory / "data");
    const std::vector<std::string> command{DENTIST_EXE,        "--headless",
                                           "--frames",         "1",
                                           "--data-dir",       (directory / "data").string(),
                                           "--screenshot-dir", (directory / "pictures").string()};
    std::vector<double> seconds;
    if (RunMeasured(command).ok) {
        for (auto _ : state) {
            const ChildRun run = RunMeasured(command);
            if (!run.ok) break;
            state.SetIterationTime(run.wallSeconds);
            seconds.push_back(run.wallSeconds);
        }
    }
    if (seconds.empty()) {
        state.SkipWithError("dentist did not start and draw its first frame");
    } else {
        std::sort(seconds.begin(), seconds.end());
        state.counters["median_s"] = seconds[seconds.size() / 2];
        state.counters["min_s"] = seconds.front();
        state.counters["max_s"] = seconds.back();
    }
    std::error_code ignored;
    fs::remove_all(directory, ignored);
}
BENCHMARK(BM_RenderedColdStart)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace
