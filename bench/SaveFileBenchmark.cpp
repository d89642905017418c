// The save file's in-memory work, paid on every save and once at start-up.

#include "engine/serialization/NrbfString.h"
#include "game/app/SavedDatas.h"

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks start from this one record, so the encode and decode times describe the same
// data.
Tandor::SavedDatas TypicalRecord() {
    Tandor::SavedDatas datas;
    datas.UpdateSaveDatas(9, 9, 9);
    return datas;
}

// The record is built once, before the loop, so the time covers turning it into JSON and encoding
// that text, but not filling the record.
void BM_SaveFileEncode(benchmark::State& state) {
    const Tandor::SavedDatas datas = TypicalRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::EncodeNrbfString(datas.ToJson()));
}
BENCHMARK(BM_SaveFileEncode);

void BM_SaveFileDecode(benchmark::State& state) {
    // Encoded once outside the loop: only the way back from bytes to record is timed.
    const std::string bytes = engine::EncodeNrbfString(TypicalRecord().ToJson());
    for (auto _ : state) {
        // A new record for each pass, so that no pass copies into members an earlier one has
        // filled.
        Tandor::SavedDatas datas;
        const auto json = engine::DecodeNrbfString(bytes);
        benchmark::DoNotOptimize(Tandor::SavedDatas::CopyJsonMembers(*json, datas));
        benchmark::DoNotOptimize(datas);
    }
}
BENCHMARK(BM_SaveFileDecode);

} // namespace
