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

    // Copies every member of the JSON object `json` that has a usable value onto `into`; a member of
    // the wrong type or out of range keeps its value (warning logged). False (and `error`) when
    // `json` is not a JSON object.
    static bool CopyJsonMembers(std::string_view json, SavedDatas& into, std::string* error = nullptr);

    // `dataDirectory` / FILENAME.
    static std::filesystem::path Path(const std::filesystem::path& dataDirectory);

    // Replaces the save file atomically; false (error logged) when it cannot be written.
    static bool SaveDatas(const SavedDatas& datas, const std::filesystem::path& dataDirectory);

    // The saved record (defaults when there is no file) after UpdateSaveDatas. A file that is read is
    // written back at once; one that cannot be read or rewritten is set aside as "product.sav.bad".
    static SavedDatas LoadDatas(const std::filesystem::path& dataDirectory, std::size_t commonSkins,
                                std::size_t rareSkins, std::size_t epicSkins);

    // Grows each state list to the catalogue's size (never shortens) and keeps common skin 0 owned.
    void UpdateSaveDatas(std::size_t commonSkins, std::size_t rareSkins, std::size_t epicSkins);

    // Cloud hooks: no cloud store here, so loading answers at once with no record and saving does nothing.
    static void LoadCloudDatas(const std::function<void(std::optional<SavedDatas>)>& callback);
    static void SaveCloudDatas(const SavedDatas& datas);
};

} // namespace Tandor
