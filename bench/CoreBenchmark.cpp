// Cost of one idle frame of a world with a few hundred components.
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void OnUpdate() override { angle += GetTime().deltaTime; }
};

void BM_IdleFrame(benchmark::State& state) {
    engine::Platform platform({});
    engine::World world(platform);
    for (int i = 0; i < state.range(0); ++i)
        world.CreateObject("spinner").AddComponent<Spinner>();
    engine::HeadlessBackend backend(world);
    for (auto _ : state)
        backend.RunFrame();
}
BENCHMARK(BM_IdleFrame)->Arg(100)->Arg(1000);

} // namespace
