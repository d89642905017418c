#pragma once
// The player's progress and wallet, kept in "product.sav" in the application data directory: the
// record's JSON text inside a one-string binary serialization stream.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

namespace engine {
class FileOperations;
}

namespace Tandor {

struct SavedDatas {
    static constexpr const char* FILENAME = "product.sav";

    // Declared in file order.
    std::uint32_t lastApplicationLaunchTime = 0; // UTC seconds of the last resume
    std::uint32_t consecutiveDaysLaunches = 0;
    std::uint32_t lastApplicationQuitTime = 0;    // UTC seconds; 0 = never
    std::uint32_t firstApplicationLaunchTime = 0; // UTC seconds; 0 = not yet
    std::uint32_t sessionCount = 0;
    std::uint32_t lifetimeCollect = 0;
    std::int32_t rateboxShown = 0;
    std::uint64_t coins = 0;
    std::uint64_t oldCoins = 0; // balance before the last coin gain
    boost::multiprecision::cpp_int diamonds = 0;
    boost::multiprecision::cpp_int xp = 0;
    std::int32_t level = 0; // index of the level to play next
    std::int32_t chestRoomProgressionStep = 0;
    bool haveGotFirstChestSkin = false;
    bool triedFreeMode = false;
    bool haveCompleteTutorial = false;
    bool haptic = true;
    std::int32_t selectedSkinId = 0;
    std::int32_t selectedSkinType = 0;  // 0 common, 1 rare, 2 epic
    std::vector<bool> commonSkinsState; // unlock state by skin id
    std::vector<bool> rareSkinsState;
    std::vector<bool> epicSkinsState;

    bool operator==(const SavedDatas&) const = default;

    // Compact JSON object, one member per field in declared order; diamonds and xp become decimal
    // strings only when they do not fit a 64-bit signed number.
    std::string ToJson() const;

    // Copies every member of the JSON object `json` that has a usable value onto `into`. A number
    // out of range or with a fraction is mended to the nearest value the member holds (a big integer
    // holds at most 64 digits), a member of the wrong type keeps its value; either logs a warning and
    // sets `mended`. False (and `error`) when `json` is not a JSON object, or is nested too deep.
    static bool CopyJsonMembers(std::string_view json, SavedDatas& into, std::string* error = nullptr,
                                bool* mended = nullptr);

    // `dataDirectory` / FILENAME.
    static std::filesystem::path Path(const std::filesystem::path& dataDirectory);

    // Far beyond any real save: a larger file is not one of ours.
    static constexpr std::size_t kMostBytes = 1 << 20;

    // The save file's bytes.
    static std::string Encode(const SavedDatas& datas);
    // Replaces the save file atomically through `files`; false (and `error`) when it cannot be written.
    static bool WriteDatas(const SavedDatas& datas, const std::filesystem::path& dataDirectory,
                           const engine::FileOperations& files, std::string* error);
    // WriteDatas with the real files; false (error logged) when it cannot be written.
    static bool SaveDatas(const SavedDatas& datas, const std::filesystem::path& dataDirectory);

    struct Loaded;
    // The saved record (defaults when there is no file) after UpdateSaveDatas. A file that decodes
    // is written back at once (a mended one after a copy is kept as "product.sav.bad"), and stays
    // in place when that write fails. One that cannot be decoded, or is over kMostBytes, is set
    // aside as "product.sav.bad" ("product.sav.bad.1"... when taken). One that is not ours to read
    // (no permission, not a regular file) is left alone, and must not be saved over.
    static Loaded Load(const std::filesystem::path& dataDirectory, std::size_t commonSkins,
                       std::size_t rareSkins, std::size_t epicSkins, const engine::FileOperations& files);
    // Load's record, with the real files.
    static SavedDatas LoadDatas(const std::filesystem::path& dataDirectory, std::size_t commonSkins,
                                std::size_t rareSkins, std::size_t epicSkins);

    // Grows each state list to the catalogue's size (never shortens) and keeps common skin 0 owned.
    void UpdateSaveDatas(std::size_t commonSkins, std::size_t rareSkins, std::size_t epicSkins);

    // Cloud hooks: no cloud store here, so loading answers at once with no record and saving does nothing.
    static void LoadCloudDatas(const std::function<void(std::optional<SavedDatas>)>& callback);
    static void SaveCloudDatas(const SavedDatas& datas);
};

struct SavedDatas::Loaded {
    SavedDatas datas;
    bool keepOff = false;     // the file is not ours to read: never save over it
    bool writeFailed = false; // the write-back failed (error logged)
};

} // namespace Tandor
