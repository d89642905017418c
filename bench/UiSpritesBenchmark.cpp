// Cost of drawing every picture of the screens, done once per main-scene build (aim: well under
// 30 ms in an optimised build).
#include "content/ui/art/UiSprites.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MakeUiSprites(benchmark::State& state) {
    for (auto _ : state) {
        content::UiSprites sprites = content::MakeUiSprites();
        benchmark::DoNotOptimize(sprites.panel.texture.get());
    }
}
BENCHMARK(BM_MakeUiSprites)->Unit(benchmark::kMillisecond);

} // namespace
