// Cost of one coin label's text: the engineering notation with 4 significant numbers and 3 decimals.
#include "game/app/MathHelper.h"

#include <benchmark/benchmark.h>

namespace {

// Times number formatting alone: the big integer is parsed from its decimal string, and the
// cultures are obtained, before the timed loops start. One case turns integers into engineering
// notation, the other formats a float under a French culture.
void BM_EngineeringNotation(benchmark::State& state, const char* value) {
    const boost::multiprecision::cpp_int amount(value);
    const engine::Culture culture = engine::Culture::English();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Tandor::Helpers::MathHelper::ConvertToEngineeringNotation(amount, 4, 3, culture));
    }
}
BENCHMARK_CAPTURE(BM_EngineeringNotation, zero, "0");
BENCHMARK_CAPTURE(BM_EngineeringNotation, shopPrice, "2080");
BENCHMARK_CAPTURE(BM_EngineeringNotation, millions, "1234567");
// 2^64 - 1, the largest unsigned 64-bit value; the next case has 24 digits and fits only a wider
// integer.
BENCHMARK_CAPTURE(BM_EngineeringNotation, max64Bit, "18446744073709551615");
BENCHMARK_CAPTURE(BM_EngineeringNotation, beyond64Bit, "123456789012345678901234");

void BM_FormatGeneral(benchmark::State& state) {
    const engine::Culture* french = engine::Culture::FindByEnglishNameContaining("French (France)");
    float value = 12.34f;
    for (auto _ : state)
        benchmark::DoNotOptimize(french->FormatGeneral(value));
}
BENCHMARK(BM_FormatGeneral);

} // namespace
