/*
 * Keeps the settings as one JSON object. The typed getters look a key up through Find and return
 * the fallback when it is missing or its value has the wrong type, so callers never have to handle
 * an error.
 */
#include "engine/services/RemoteSettings.h"

#include "engine/core/Log.h"

#include <limits>

namespace engine {

// The pointer leads into m_values and must not be kept across Apply, which replaces them.
const nlohmann::json* RemoteSettings::Find(const std::string& key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &*it;
}

bool RemoteSettings::HasKey(const std::string& key) const {
    return Find(key) != nullptr;
}

int RemoteSettings::GetInt(const std::string& key, int fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    // Unsigned values also pass is_number_integer, so they are tested first: read as signed,
    // 18446744073709551615 would turn into -1 and slip through the range check.
    if (value->is_number_unsigned()) {
        const auto n = value->get<std::uint64_t>();
        return n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(n)
                                                                                : fallback;
    }
    if (value->is_number_integer()) {
        const auto n = value->get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()
                   ? static_cast<int>(n)
                   : fallback;
    }
    // Numbers stored as floating point end here too, so 2.0 gives the fallback.
    return fallback;
}

float RemoteSettings::GetFloat(const std::string& key, float fallback) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

bool RemoteSettings::GetBool(const std::string& key, bool fallback) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string RemoteSettings::GetString(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

void RemoteSettings::Apply(nlohmann::json values) {
    if (!values.is_object()) {
        Log::Warning(std::string("RemoteSettings: refused settings of type ") + values.type_name() +
                     " (they must be a JSON object)");
        return;
    }
    // The new values are in place before the event is raised, so listeners read them; keys absent
    // from the new object are gone.
    m_values = std::move(values);
    updated();
}

} // namespace engine
