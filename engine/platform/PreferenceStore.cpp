/*
 * Keeps preferences as one JSON object in memory and moves it between that object and a file. The
 * file constructor reads and parses once; getters then look only at memory, and setters and
 * DeleteKey mark the store changed. Save() turns the whole object back into text and clears that
 * mark once the write succeeds. The two flags set along the way steer Save(): m_keepOff stops it
 * from writing, m_failing keeps a repeated failure from being logged again.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileOperations.h"
#include "engine/serialization/JsonNesting.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace engine {

namespace {

// Every failure, a number beyond double's range as much as a syntax error, is an unreadable file.
std::optional<nlohmann::json> ParseObject(const std::string& text, std::string& error) {
    // Checked on the raw text, so a too deeply nested document is never built.
    if (JsonNestsDeeperThan(text)) {
        error = "nested more than " + std::to_string(kMostJsonNesting) + " levels";
        return std::nullopt;
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
    if (parsed.is_object()) return parsed;
    error = "not a JSON object";
    return std::nullopt;
}

// Converts a JSON number to Number, pinning it to the nearest limit when out of range; a plain
// cast from double to float would be undefined there. For int, 3000000000 gives 2147483647 and
// -3000000000 gives -2147483648.
template <class Number>
Number Saturated(const nlohmann::json& value) {
    constexpr auto lowest = std::numeric_limits<Number>::lowest();
    constexpr auto highest = std::numeric_limits<Number>::max();
    if constexpr (std::is_floating_point_v<Number>) {
        return static_cast<Number>(
            std::clamp(value.get<double>(), static_cast<double>(lowest), static_cast<double>(highest)));
    } else if (value.is_number_unsigned()) {
        // The parser stores non-negative integers as unsigned; read as int64, one above 2^63 - 1
        // would turn negative and saturate at the wrong end.
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(highest) ? highest : static_cast<Number>(number);
    } else {
        const auto number = value.get<std::int64_t>();
        return number < static_cast<std::int64_t>(lowest)    ? lowest
               : number > static_cast<std::int64_t>(highest) ? highest
                                                             : static_cast<Number>(number);
    }
}

} // namespace

struct PreferenceStore::Values {
    // Must stay an object: the setters index it by string key, which throws on an array or a
    // number.
    nlohmann::json json = nlohmann::json::object();
};

// The special members are defined here because unique_ptr needs the complete Values to destroy it.
PreferenceStore::PreferenceStore() : m_values(std::make_unique<Values>()) {}
PreferenceStore::~PreferenceStore() = default;
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : m_file(std::move(file)), m_values(std::make_unique<Values>()) {
    RemoveStaleTemporaries(m_file);
    FileContents contents = ReadRegularFile(m_file, kMostBytes);
    if (contents.status == ReadStatus::Missing) return;
    if (contents.status == ReadStatus::Refused) {
        m_keepOff = true;
        Log::Error("preferences cannot be read (" + contents.error +
                   "); settings will not be saved over them");
        return;
    }
    // Already holds the reason when the read itself failed; ParseObject replaces it when the bytes
    // were read but rejected.
    std::string error = std::move(contents.error);
    if (contents.status == ReadStatus::Read) {
        if (auto parsed = ParseObject(contents.bytes, error)) {
            m_values->json = std::move(*parsed);
            return;
        }
    }
    std::string aside;
    const auto moved = MoveFileAside(m_file, ".bad", &aside);
    Log::Warning("preferences " + m_file.string() + " unreadable (" + error + "); starting from defaults, " +
                 (moved ? "the file set aside as " + moved->string() : aside));
}

bool PreferenceStore::HasKey(const std::string& key) const {
    // True for a value of any type, so a getter can still return its fallback for a key that
    // exists.
    return m_values->json.contains(key);
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const auto it = m_values->json.find(key);
    // A number stored as a float, even 3.0, is not an integer here and yields the fallback.
    return it != m_values->json.end() && it->is_number_integer() ? Saturated<int>(*it) : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    const auto it = m_values->json.find(key);
    return it != m_values->json.end() && it->is_number() ? Saturated<float>(*it) : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = m_values->json.find(key);
    return it != m_values->json.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    m_values->json[key] = value;
    m_changed = true;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // Stored as a double, so 0.1f is written as 0.10000000149011612 and narrows back to the same
    // float. NaN and infinity are written as null, which GetFloat answers with the fallback after
    // a reload.
    m_values->json[key] = value;
    m_changed = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    m_values->json[key] = value;
    m_changed = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Deleting an absent key asks for no write, but must not clear a change that is still unsaved.
    m_changed = m_values->json.erase(key) > 0 || m_changed;
}

bool PreferenceStore::Save() {
    if (!m_changed || m_file.empty() || m_keepOff) return true;
    std::string error;
    // With `replace`, invalid UTF-8 in a string becomes U+FFFD; the default handler would throw
    // out of Save().
    const std::string text =
        m_values->json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!WriteFileAtomically(m_file, text, &error)) {
        // m_changed stays true on failure, so the next Save() tries again.
        if (!m_failing) Log::Error("cannot save preferences: " + error);
        m_failing = true;
        return false;
    }
    m_changed = false;
    m_failing = false;
    return true;
}

} // namespace engine
