#include "game/app/SavedDatas.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileOperations.h"
#include "engine/serialization/NrbfString.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Tandor {
namespace {

using boost::multiprecision::cpp_int;
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The single list of members with their names in the file, in declared order.
template <class Datas, class Visit>
void ForEachMember(Datas& datas, Visit&& visit) {
    visit("lastApplicationLaunchTime", datas.lastApplicationLaunchTime);
    visit("consecutiveDaysLaunches", datas.consecutiveDaysLaunches);
    visit("lastApplicationQuitTime", datas.lastApplicationQuitTime);
    visit("firstApplicationLaunchTime", datas.firstApplicationLaunchTime);
    visit("sessionCount", datas.sessionCount);
    visit("lifetimeCollect", datas.lifetimeCollect);
    visit("rateboxShown", datas.rateboxShown);
    visit("coins", datas.coins);
    visit("oldCoins", datas.oldCoins);
    visit("diamonds", datas.diamonds);
    visit("xp", datas.xp);
    visit("level", datas.level);
    visit("chestRoomProgressionStep", datas.chestRoomProgressionStep);
    visit("haveGotFirstChestSkin", datas.haveGotFirstChestSkin);
    visit("triedFreeMode", datas.triedFreeMode);
    visit("haveCompleteTutorial", datas.haveCompleteTutorial);
    visit("haptic", datas.haptic);
    visit("selectedSkinId", datas.selectedSkinId);
    visit("selectedSkinType", datas.selectedSkinType);
    visit("commonSkinsState", datas.commonSkinsState);
    visit("rareSkinsState", datas.rareSkinsState);
    visit("epicSkinsState", datas.epicSkinsState);
}

template <class T>
OrderedJson ToJsonValue(const T& value) {
    return value;
}

// A number in the normal case; a decimal string keeps values no JSON reader would hold exactly.
OrderedJson ToJsonValue(const cpp_int& value) {
    if (value >= std::numeric_limits<std::int64_t>::min() &&
        value <= std::numeric_limits<std::int64_t>::max())
        return value.convert_to<std::int64_t>();
    return value.str();
}

bool ReadValue(const Json& json, bool& into) {
    if (!json.is_boolean()) return false;
    into = json.get<bool>();
    return true;
}

// Out-of-range numbers are refused rather than wrapped.
template <std::integral T>
bool ReadValue(const Json& json, T& into) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (!std::in_range<T>(value)) return false;
        into = static_cast<T>(value);
        return true;
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (!std::in_range<T>(value)) return false;
        into = static_cast<T>(value);
        return true;
    }
    return false;
}

// An integer number, or a string of decimal digits with an optional leading minus.
bool ReadValue(const Json& json, cpp_int& into) {
    if (json.is_number_unsigned()) {
        into = json.get<std::uint64_t>();
        return true;
    }
    if (json.is_number_integer()) {
        into = json.get<std::int64_t>();
        return true;
    }
    if (!json.is_string()) return false;
    std::string_view digits = json.get_ref<const std::string&>();
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // A leading zero would make the parser read octal.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    into = cpp_int(std::string(digits));
    if (negative) into = -into;
    return true;
}

bool ReadValue(const Json& json, std::vector<bool>& into) {
    if (!json.is_array() ||
        !std::all_of(json.begin(), json.end(), [](const Json& e) { return e.is_boolean(); }))
        return false;
    into.clear();
    for (const Json& state : json)
        into.push_back(state.get<bool>());
    return true;
}

bool WriteRecord(const SavedDatas& datas, const std::filesystem::path& path, std::string* error) {
    return engine::WriteFileAtomically(path, engine::EncodeNrbfString(datas.ToJson()), error);
}

// Copies the file's members onto `datas` and writes the record straight back; false with `reason`
// at the first step that fails, leaving what was already copied.
bool ReadAndRewrite(const std::filesystem::path& path, SavedDatas& datas, std::string& reason) {
    const auto bytes = engine::ReadWholeFile(path, &reason);
    if (!bytes) return false;
    const auto json = engine::DecodeNrbfString(*bytes, &reason);
    if (!json) return false;
    return SavedDatas::CopyJsonMembers(*json, datas, &reason) && WriteRecord(datas, path, &reason);
}

// Keeps an unusable file for recovery instead of letting the next save overwrite it.
void SetAside(const std::filesystem::path& path, const std::string& reason) {
    std::string error;
    const auto aside = engine::MoveFileAside(path, ".bad", &error);
    const std::string outcome =
        aside ? "set aside as " + aside->string() : "could not set it aside: " + error;
    engine::Log::Warning("save file " + path.string() + " unusable (" + reason + "); " + outcome);
}

void GrowTo(std::vector<bool>& states, std::size_t size) {
    if (states.size() < size) states.resize(size, false);
}

} // namespace

std::string SavedDatas::ToJson() const {
    OrderedJson out = OrderedJson::object();
    ForEachMember(*this, [&](const char* name, const auto& value) { out[name] = ToJsonValue(value); });
    return out.dump();
}

bool SavedDatas::CopyJsonMembers(std::string_view json, SavedDatas& into, std::string* error) {
    Json parsed;
    try {
        parsed = Json::parse(json);
    } catch (const Json::parse_error& failure) {
        if (error) *error = std::string("bad JSON: ") + failure.what();
        return false;
    }
    if (!parsed.is_object()) {
        if (error) *error = std::string("JSON ") + parsed.type_name() + " where an object was expected";
        return false;
    }
    ForEachMember(into, [&](const char* name, auto& member) {
        const auto found = parsed.find(name);
        if (found == parsed.end() || ReadValue(*found, member)) return;
        engine::Log::Warning(std::string("save member ") + name + " has an unusable " + found->type_name() +
                             " value; keeping " + ToJsonValue(member).dump());
    });
    return true;
}

std::filesystem::path SavedDatas::Path(const std::filesystem::path& dataDirectory) {
    return dataDirectory / FILENAME;
}

bool SavedDatas::SaveDatas(const SavedDatas& datas, const std::filesystem::path& dataDirectory) {
    std::string error;
    if (WriteRecord(datas, Path(dataDirectory), &error)) return true;
    engine::Log::Error("cannot save the player's progress: " + error);
    return false;
}

SavedDatas SavedDatas::LoadDatas(const std::filesystem::path& dataDirectory, std::size_t commonSkins,
                                 std::size_t rareSkins, std::size_t epicSkins) {
    SavedDatas datas;
    const std::filesystem::path path = Path(dataDirectory);
    if (engine::FileExists(path)) {
        std::string reason;
        if (!ReadAndRewrite(path, datas, reason)) SetAside(path, reason);
    }
    datas.UpdateSaveDatas(commonSkins, rareSkins, epicSkins);
    return datas;
}

void SavedDatas::UpdateSaveDatas(std::size_t commonSkins, std::size_t rareSkins, std::size_t epicSkins) {
    GrowTo(commonSkinsState, commonSkins);
    if (!commonSkinsState.empty()) commonSkinsState.front() = true;
    GrowTo(rareSkinsState, rareSkins);
    GrowTo(epicSkinsState, epicSkins);
}

void SavedDatas::LoadCloudDatas(const std::function<void(std::optional<SavedDatas>)>& callback) {
    callback(std::nullopt);
}

void SavedDatas::SaveCloudDatas(const SavedDatas&) {}

} // namespace Tandor
