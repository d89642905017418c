#pragma once
// Settings a server may change after release. The desktop build has no settings server, so every
// query answers its fallback until values are applied (tests, tools), and "updated" is raised only
// then. Values are typed: a query of the wrong type answers its fallback.

#include "engine/core/Event.h"

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class RemoteSettings {
public:
    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;       // whole numbers in the int range only
    float GetFloat(const std::string& key, float fallback = 0) const; // any number
    bool GetBool(const std::string& key, bool fallback = false) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    // Replaces every value by those of a JSON object ({"key": value, ...}), then raises `updated`.
    // Anything but an object is refused (logged) and changes nothing.
    void Apply(nlohmann::json values);
    Event<> updated;

private:
    const nlohmann::json* Find(const std::string& key) const;

    nlohmann::json m_values = nlohmann::json::object();
};

} // namespace engine
