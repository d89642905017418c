#pragma once
// Settings a server may change after release. The desktop build has no settings server, so every
// query answers its default and "updated" is raised only when new values are applied (tests, tools).

#include "engine/core/Event.h"

#include <map>
#include <string>

namespace engine {

class RemoteSettings {
public:
    int GetInt(const std::string& key, int fallback) const;
    void Apply(std::map<std::string, int> values); // replaces the values, then raises `updated`
    Event<> updated;

private:
    std::map<std::string, int> m_values;
};

} // namespace engine
