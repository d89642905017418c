/*
 * Turns the player's record into JSON text wrapped in a binary string stream, and back, and
 * decides what happens to a save file that is damaged, oversized or off limits. One visitor,
 * ForEachMember, names the members for both directions, while the ReadValue overloads judge how
 * well a stored value fits its member. Load reads, decodes and copies onto a default record, then
 * either sets the file aside or writes the record back, and at the end fits the skin lists to the
 * catalogue. Disk access for reading and replacing goes through the FileOperations passed in, so
 * callers can supply their own.
 */
#include "game/app/SavedDatas.h"

#include "engine/core/Log.h"
#include "engine/math/SaturatingCast.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileOperations.h"
#include "engine/serialization/JsonNesting.h"
#include "engine/serialization/NrbfString.h"

#include <algorithm>
#include <cmath>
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
    // These names are the keys in the saved JSON, and ToJson and CopyJsonMembers share them: a
    // changed name makes the value under the former key go unread. The order here is the order of
    // the written text.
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
    // Serves the members JSON can hold directly; cpp_int prefers the non-template overload below.
    return value;
}

// A number in the normal case; a decimal string keeps values no JSON reader would hold exactly.
OrderedJson ToJsonValue(const cpp_int& value) {
    // Outside the signed 64-bit range the value is written as text: 9223372036854775807 is still a
    // number, one more becomes a string. ReadValue for cpp_int accepts both forms.
    if (value >= std::numeric_limits<std::int64_t>::min() &&
        value <= std::numeric_limits<std::int64_t>::max())
        return value.convert_to<std::int64_t>();
    return value.str();
}

// How a member's JSON value fits it.
enum class Fit { Exact, Mended, Unusable };

// Longer than any balance a player reaches; it also keeps cpp_int's quadratic printing cheap.
constexpr std::size_t kMostBigIntegerDigits = 64;

Fit ReadValue(const Json& json, bool& into) {
    // No conversion from numbers: a stored 1 is Unusable for a boolean, and the member keeps its
    // value.
    if (!json.is_boolean()) return Fit::Unusable;
    into = json.get<bool>();
    return Fit::Exact;
}

// A number outside the type's range takes its nearest end, a fraction the nearest integer.
template <std::integral T>
Fit ReadValue(const Json& json, T& into) {
    // Unsigned has to be tested first, because the JSON library's is_number_integer is also true
    // for unsigned numbers, and reading a large one as signed would turn it negative. For a 32-bit
    // unsigned member, 4294967296 becomes 4294967295 and counts as Mended.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        into = std::in_range<T>(value) ? static_cast<T>(value) : std::numeric_limits<T>::max();
        return std::in_range<T>(value) ? Fit::Exact : Fit::Mended;
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (std::in_range<T>(value)) {
            into = static_cast<T>(value);
            return Fit::Exact;
        }
        // A stored -5 for an unsigned member becomes 0.
        into = value < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
        return Fit::Mended;
    }
    if (!json.is_number_float()) return Fit::Unusable;
    const double value = json.get<double>();
    // std::round takes halves away from zero, so 2.5 becomes 3 and is Mended, while 7.0 becomes 7
    // and is Exact.
    into = engine::SaturatingCast<T>(std::round(value));
    // The largest T may round up to the next power of two, itself out of range: compare with that.
    const bool inRange = value >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                         value < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    // Both tests are needed: 4294967295.5 lies below the upper bound of a 32-bit unsigned member,
    // yet its fraction makes it Mended.
    return inRange && std::round(value) == value ? Fit::Exact : Fit::Mended;
}

cpp_int LargestBigInteger() {
    // Ten multiplied in once per digit, less one, gives a number made of nines: three digits would
    // give 999.
    cpp_int largest = 1;
    for (std::size_t digit = 0; digit < kMostBigIntegerDigits; ++digit)
        largest *= 10;
    return largest - 1;
}

// An integer number, or a string of decimal digits with an optional leading minus; beyond
// kMostBigIntegerDigits digits the value takes the nearest end of that range.
Fit ReadValue(const Json& json, cpp_int& into) {
    // A cpp_int holds any 64-bit number, so these two branches need no range check.
    if (json.is_number_unsigned()) {
        into = json.get<std::uint64_t>();
        return Fit::Exact;
    }
    if (json.is_number_integer()) {
        into = json.get<std::int64_t>();
        return Fit::Exact;
    }
    if (json.is_number_float()) {
        const double value = std::round(json.get<double>());
        // 1e64 is the first power of ten with 65 digits, one more than allowed. The magnitude is
        // limited before the sign is put back, which keeps both ends of the range symmetric: -2.5
        // becomes -3, and -1e70 becomes minus 64 nines.
        const bool tooLarge = std::abs(value) >= 1e64;
        into = tooLarge ? LargestBigInteger() : cpp_int(std::abs(value));
        if (value < 0) into = -into;
        return value == json.get<double>() && !tooLarge ? Fit::Exact : Fit::Mended;
    }
    if (!json.is_string()) return Fit::Unusable;
    std::string_view digits = json.get_ref<const std::string&>();
    // The sign is taken off first, so that it neither fails the digit test nor counts as a digit.
    // A lone "-" leaves nothing and is Unusable.
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Fit::Unusable;
    // A leading zero would make the parser read octal.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Counted after the leading zeros are gone, so padding cannot make a small number too long:
    // "007" counts as one digit. At least one character is kept above, so "000" is read as "0" and
    // not as an empty string.
    const bool tooLong = digits.size() > kMostBigIntegerDigits;
    into = tooLong ? LargestBigInteger() : cpp_int(std::string(digits));
    if (negative) into = -into;
    return tooLong ? Fit::Mended : Fit::Exact;
}

Fit ReadValue(const Json& json, std::vector<bool>& into) {
    // Every element is checked before the list is cleared, so one wrong element leaves the
    // member's present list whole.
    if (!json.is_array() ||
        !std::all_of(json.begin(), json.end(), [](const Json& e) { return e.is_boolean(); }))
        return Fit::Unusable;
    into.clear();
    for (const Json& state : json)
        into.push_back(state.get<bool>());
    return Fit::Exact;
}

// Every failure of the reader, a number beyond double's range as much as a syntax error, is bad JSON.
std::optional<Json> ParseObject(std::string_view json, std::string* error) {
    // The depth is measured on the raw text, so a document nested too deep is turned down before a
    // tree is built from it.
    if (engine::JsonNestsDeeperThan(json)) {
        if (error) *error = "JSON nested more than " + std::to_string(engine::kMostJsonNesting) + " levels";
        return std::nullopt;
    }
    Json parsed;
    try {
        parsed = Json::parse(json);
    } catch (const Json::exception& failure) {
        if (error) *error = std::string("bad JSON: ") + failure.what();
        return std::nullopt;
    }
    // A bare number or an array is valid JSON too, but it has no members to look up by name.
    if (!parsed.is_object()) {
        if (error) *error = std::string("JSON ") + parsed.type_name() + " where an object was expected";
        return std::nullopt;
    }
    return parsed;
}

// Says what became of the file at `path`: kept at `aside`, or why it could not be.
void LogAside(const std::filesystem::path& path, const std::string& reason,
              const std::optional<std::filesystem::path>& aside, const std::string& error, const char* what) {
    // `error` is used only when `aside` is empty; `what` words the successful case.
    const std::string outcome =
        aside ? std::string(what) + " " + aside->string() : "could not keep it: " + error;
    engine::Log::Warning("save file " + path.string() + " " + reason + "; " + outcome);
}

void GrowTo(std::vector<bool>& states, std::size_t size) {
    // Added entries start locked. A list longer than the catalogue keeps its tail, so unlock
    // states are not lost.
    if (states.size() < size) states.resize(size, false);
}

} // namespace

std::string SavedDatas::ToJson() const {
    // The ordered JSON type keeps insertion order; the plain one would sort the members by name.
    OrderedJson out = OrderedJson::object();
    ForEachMember(*this, [&](const char* name, const auto& value) { out[name] = ToJsonValue(value); });
    return out.dump();
}

bool SavedDatas::CopyJsonMembers(std::string_view json, SavedDatas& into, std::string* error, bool* mended) {
    // Parsing fills a separate tree, so on failure `into` is untouched.
    const std::optional<Json> parsed = ParseObject(json, error);
    if (!parsed) return false;
    // Written only once the text has parsed; after a false return `mended` still holds what the
    // caller put there.
    if (mended) *mended = false;
    ForEachMember(into, [&](const char* name, auto& member) {
        const auto found = parsed->find(name);
        // A member the file lacks keeps the value already in `into`, which is the default when
        // Load calls. Extra members in the file are ignored, since only known names are looked up.
        if (found == parsed->end()) return;
        const Fit fit = ReadValue(*found, member);
        if (fit == Fit::Exact) return;
        if (mended) *mended = true;
        // The member is printed after ReadValue has run, so the warning shows the value now in
        // effect, whether mended or kept.
        engine::Log::Warning(std::string("save member ") + name + " has an unusable " + found->type_name() +
                             " value; " + (fit == Fit::Mended ? "mended to " : "keeping ") +
                             ToJsonValue(member).dump());
    });
    return true;
}

std::filesystem::path SavedDatas::Path(const std::filesystem::path& dataDirectory) {
    return dataDirectory / FILENAME;
}

std::string SavedDatas::Encode(const SavedDatas& datas) {
    return engine::EncodeNrbfString(datas.ToJson());
}

bool SavedDatas::WriteDatas(const SavedDatas& datas, const std::filesystem::path& dataDirectory,
                            const engine::FileOperations& files, std::string* error) {
    return files.Write(Path(dataDirectory), Encode(datas), error);
}

bool SavedDatas::SaveDatas(const SavedDatas& datas, const std::filesystem::path& dataDirectory) {
    std::string error;
    // The one place in this file where a failed write is logged for SaveDatas' callers; WriteDatas
    // itself just hands the error text back.
    if (WriteDatas(datas, dataDirectory, engine::FileOperations(), &error)) return true;
    engine::Log::Error("cannot save the player's progress: " + error);
    return false;
}

SavedDatas SavedDatas::LoadDatas(const std::filesystem::path& dataDirectory, std::size_t commonSkins,
                                 std::size_t rareSkins, std::size_t epicSkins) {
    return Load(dataDirectory, commonSkins, rareSkins, epicSkins, engine::FileOperations()).datas;
}

SavedDatas::Loaded SavedDatas::Load(const std::filesystem::path& dataDirectory, std::size_t commonSkins,
                                    std::size_t rareSkins, std::size_t epicSkins,
                                    const engine::FileOperations& files) {
    Loaded loaded;
    const std::filesystem::path path = Path(dataDirectory);
    engine::RemoveStaleTemporaries(path);
    engine::FileContents contents = files.Read(path, kMostBytes);
    // Begins as the reader's own error. DecodeNrbfString and CopyJsonMembers get the same string,
    // so the warning below can tell which step turned the file down.
    std::string reason = std::move(contents.error);
    std::optional<std::string> json;
    if (contents.status == engine::ReadStatus::Read) json = engine::DecodeNrbfString(contents.bytes, &reason);
    bool mended = false;
    // Three outcomes: a refused file is left alone and flagged, a missing one gives the defaults
    // without any log, and whatever else is either decoded or set aside.
    if (contents.status == engine::ReadStatus::Refused) {
        loaded.keepOff = true;
        engine::Log::Error("the save file cannot be read (" + reason +
                           "); progress will not be saved over it");
    } else if (contents.status != engine::ReadStatus::Missing) {
        // `json` is empty when the file was not read or its stream did not decode, and the test
        // then stops before dereferencing it. In each failing case loaded.datas still holds the
        // defaults, because CopyJsonMembers changes nothing when it returns false.
        if (!json || !CopyJsonMembers(*json, loaded.datas, &reason, &mended)) {
            std::string error;
            const auto aside = files.MoveAside(path, ".bad", &error);
            LogAside(path, "unusable (" + reason + ")", aside, error, "set aside as");
        } else {
            // The copy has to come before WriteDatas, which replaces the file at `path`.
            if (mended) { // the original stays as evidence beside the mended record
                std::string error;
                const auto copy = files.CopyAside(path, ".bad", &error);
                LogAside(path, "mended", copy, error, "the original kept as");
            }
            // A record that decoded stays where it is however the write-back fails: the next save retries.
            std::string error;
            // The record is written as decoded; the growth by UpdateSaveDatas below reaches the
            // disk with a later save.
            if (!WriteDatas(loaded.datas, dataDirectory, files, &error)) {
                loaded.writeFailed = true;
                engine::Log::Error("cannot save the player's progress: " + error);
            }
        }
    }
    // Runs on every path, also for a missing or refused file, so the caller's lists cover the
    // catalogue in each case.
    loaded.datas.UpdateSaveDatas(commonSkins, rareSkins, epicSkins);
    return loaded;
}

void SavedDatas::UpdateSaveDatas(std::size_t commonSkins, std::size_t rareSkins, std::size_t epicSkins) {
    GrowTo(commonSkinsState, commonSkins);
    // front() on an empty vector is undefined, and the list is empty when the catalogue has no
    // common skins and the file named none.
    if (!commonSkinsState.empty()) commonSkinsState.front() = true;
    GrowTo(rareSkinsState, rareSkins);
    GrowTo(epicSkinsState, epicSkins);
}

void SavedDatas::LoadCloudDatas(const std::function<void(std::optional<SavedDatas>)>& callback) {
    // The callback runs before this call returns, and an empty std::function would throw
    // std::bad_function_call.
    callback(std::nullopt);
}

void SavedDatas::SaveCloudDatas(const SavedDatas&) {}

} // namespace Tandor
