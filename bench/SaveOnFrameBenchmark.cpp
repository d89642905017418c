// What a save costs the frame that asks for it, and what the write to the disk costs behind it
// (temporary file, fsync, rename, fsync of the folder), which no frame waits for.
#include "engine/platform/PreferenceStore.h"
#include "game/app/GameDatas.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct SaveFolder {
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("dentist-bench-save-" + std::to_string(::getpid()));
    engine::PreferenceStore preferences;
    SaveFolder() { std::filesystem::create_directories(directory); }
    ~SaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
};

std::unique_ptr<Tandor::GameDatas> Datas(SaveFolder& folder) {
    return std::make_unique<Tandor::GameDatas>(folder.directory, folder.preferences,
                                               std::make_shared<Tandor::GameAssets>(),
                                               std::make_shared<Tandor::GameConfig>());
}

// The frame's share: the record encoded and handed to the writer.
void BM_SaveInAFrame(benchmark::State& state) {
    SaveFolder folder;
    const auto datas = Datas(folder);
    std::uint64_t coins = 0;
    for (auto _ : state) {
        datas->coins(++coins);
        datas->SaveDatas();
        state.PauseTiming();
        datas->Flush(); // one write at a time, as saves come seconds apart
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveInAFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The whole write, as a frame paid for it when saves were written on the main thread.
void BM_SaveToDisk(benchmark::State& state) {
    SaveFolder folder;
    const auto datas = Datas(folder);
    std::uint64_t coins = 0;
    for (auto _ : state) {
        datas->coins(++coins);
        datas->SaveDatas();
        datas->Flush();
    }
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
