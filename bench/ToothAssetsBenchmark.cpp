// Cost of building the tooth catalogue at start-up (the textures, the patterns and the 30 tooth
// templates), and of the part of each template that grows with its mesh: grouping its vertices.
#include "content/teeth/ToothAssets.h"
#include "content/teeth/ToothMeshBuilder.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/platform/Platform.h"
#include "game/gameplay/GameAssets.h"
#include "game/gameplay/TeethMeshControler.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_BuildToothAssets(benchmark::State& state) {
    engine::Platform platform({});
    for (auto _ : state) {
        auto world = std::make_unique<engine::World>(platform);
        Tandor::GameAssets assets;
        content::BuildToothAssets(*world, assets);
        benchmark::DoNotOptimize(assets.Top1Teeth.data());
        state.PauseTiming(); // the world's teardown is not part of the start-up
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildToothAssets)->Unit(benchmark::kMillisecond);

void BM_InitToothController(benchmark::State& state) {
    engine::Platform platform({});
    engine::World world(platform);
    engine::Object& tooth = world.CreatePrefab("tooth");
    tooth.AddComponent<engine::MeshFilter>().sharedMesh =
        content::BuildToothMesh(content::ToothShape::UpperCentralIncisor);
    auto& controller = tooth.AddComponent<Tandor::TeethMeshControler>();
    for (auto _ : state) {
        controller.Init();
        benchmark::DoNotOptimize(controller.unselectPoints().data());
    }
    state.counters["points"] = static_cast<double>(controller.unselectPoints().size());
}
BENCHMARK(BM_InitToothController)->Unit(benchmark::kMicrosecond);

} // namespace
