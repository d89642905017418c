// Fuzz target: any bytes as the preferences file. Reading, changing and saving never fails, and a
// saved store reads back with the value set.
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {}); // the warnings of bad input are expected
    std::string pattern = (std::filesystem::temp_directory_path() / "preference-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const std::filesystem::path directory(pattern), file = directory / "preferences.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::PreferenceStore store(file);
        const int flag = store.GetInt("soundActive", 1);
        store.GetFloat("musicVolume", 1.f);
        store.GetString("language");
        store.SetInt("soundActive", flag == 0 ? 1 : 0);
        if (!store.Save()) std::abort();
        if (engine::PreferenceStore(file).GetInt("soundActive", -1) != (flag == 0 ? 1 : 0)) std::abort();
    }
    std::filesystem::remove_all(directory);
    return 0;
}
