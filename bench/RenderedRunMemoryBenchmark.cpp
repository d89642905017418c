// The peak memory of the game played with pictures: the dentist executable, headless and so
// rendering offscreen on Mesa's llvmpipe, lets the bot win five levels and saves a picture of each
// activity and win. Run as a process of its own, so that the figure (the aim: 140 MB at most) is
// the game's alone, not this program's after the other benchmarks. Next to it, the peak of empty
// rendered frames (the GL context and the renderer alone): most of that is llvmpipe's libLLVM,
// mapped from its file, and no game can go below it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The child's peak resident set in megabytes; negative when it did not run or exit cleanly.
double PeakMegabytesOf(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

void BM_RenderedAutoplayPeakMemory(benchmark::State& state) {
    const fs::path directory =
        fs::temp_directory_path() / ("dentist-bench-memory-" + std::to_string(::getpid()));
    double peak = 0;
    const double empty = PeakMegabytesOf({EMPTY_RENDERED_WORLD_EXE});
    for (auto _ : state) {
        fs::remove_all(directory);
        fs::create_directories(directory / "data");
        peak = PeakMegabytesOf({DENTIST_EXE, "--headless", "--autoplay", "5", "--data-dir",
                                (directory / "data").string(), "--screenshot-dir",
                                (directory / "pictures").string()});
        if (peak < 0) {
            state.SkipWithError("dentist did not win its five levels");
            break;
        }
    }
    state.counters["peak_MB"] = peak;
    if (empty > 0) {
        state.counters["empty_world_MB"] = empty;
        state.counters["above_empty_MB"] = peak - empty;
    }
    std::error_code ignored;
    fs::remove_all(directory, ignored);
}
BENCHMARK(BM_RenderedAutoplayPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
