// Fuzz target: any bytes as a save file, and as the JSON text inside one. Whatever is read must
// write back to a record that reads again unchanged, with nothing left to mend.
#include "engine/core/Log.h"
#include "engine/serialization/NrbfString.h"
#include "game/app/SavedDatas.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void CheckRecord(std::string_view json) {
    Tandor::SavedDatas read;
    if (!Tandor::SavedDatas::CopyJsonMembers(json, read)) return;
    const std::string written = read.ToJson();
    Tandor::SavedDatas again;
    bool mended = true;
    if (!Tandor::SavedDatas::CopyJsonMembers(written, again, nullptr, &mended) || mended || again != read)
        std::abort();
    if (engine::DecodeNrbfString(engine::EncodeNrbfString(written)) != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {}); // the warnings of bad input are expected
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto json = engine::DecodeNrbfString(bytes)) CheckRecord(*json);
    CheckRecord(bytes);
    return 0;
}
