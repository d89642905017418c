// Cost of building each game sound at start-up, and of mixing one frame of many playing sources.
#include "content/audio/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Each sound maker comes in as a template argument, so one timed body serves all five
// registrations and calls its maker once per iteration. The mixing case finishes its set-up before
// the timed loop, then renders repeatedly into one reused buffer.
template <auto Make>
void BM_MakeSound(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Make());
}
BENCHMARK(BM_MakeSound<content::MakeClickSound>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSound<content::MakeWinJingle>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSound<content::MakeSprayLoop>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSound<content::MakeDrillLoop>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSound<content::MakeMusicLoop>)->Unit(benchmark::kMillisecond);

void BM_MixFrame(benchmark::State& state) {
    engine::Platform platform({});
    engine::World world(platform);
    const auto clip = content::MakeDrillLoop();
    // The benchmark argument is the number of sources, all sharing one clip; they loop so that
    // long runs do not outlast it.
    for (int i = 0; i < state.range(0); ++i)
        world.CreateObject("source")
            .AddComponent<engine::AudioSource>(engine::AudioSource::Definition{.clip = clip, .loop = true})
            .Play();
    // 800 samples per channel, as 800 * 60 = 48000 a second.
    std::vector<float> frame(800 * engine::AudioSystem::kChannels); // 1/60 s
    engine::AudioSystem& audio = engine::AudioSystem::Of(world);
    for (auto _ : state) {
        audio.Render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_MixFrame)->Arg(1)->Arg(16);

} // namespace
