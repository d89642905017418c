// Cost of a frame of running tweens: plain ones, and the same number inside looping sequences.
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The getter and the setter hold v by reference, so the float must stay where it is while frames
// run. Both callers size their vector up front and never grow it.
engine::Tween Animate(engine::World& world, float& v) {
    return engine::Tweens::To<float>(
        world, [&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.5f, &v);
}

void BM_PlainTweens(benchmark::State& state) {
    engine::Platform platform({});
    engine::World world(platform);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    // Looped without end, so that each measured frame has the same number of tweens to move;
    // tweens that finished would leave later frames cheaper.
    for (float& v : values)
        Animate(world, v).SetLoops(-1, engine::LoopType::Yoyo);
    engine::HeadlessBackend backend(world);
    for (auto _ : state)
        backend.RunFrame();
}
BENCHMARK(BM_PlainTweens)->Arg(1000);

// Ten tweens one after another in each sequence, with a callback between each two.
void BM_TweensInSequences(benchmark::State& state) {
    engine::Platform platform({});
    engine::World world(platform);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    int calls = 0;
    // With the argument 1000, i takes 0, 10, ... 990, which makes 100 sequences of ten tweens. The
    // second test on j would cut the last group short if the count were not a multiple of ten.
    for (std::size_t i = 0; i < values.size(); i += 10) {
        engine::Sequence s = engine::Tweens::CreateSequence(world);
        // A callback also follows the tenth tween, so a full sequence holds ten of each.
        for (std::size_t j = i; j < i + 10 && j < values.size(); ++j)
            s.Append(Animate(world, values[j])).AppendCallback([&calls] { ++calls; });
        s.SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::HeadlessBackend backend(world);
    for (auto _ : state)
        backend.RunFrame();
    // Keeps the counter in use, so that the callbacks' work is not optimised away.
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TweensInSequences)->Arg(1000);

} // namespace
