#include "engine/services/RemoteSettings.h"

namespace engine {

int RemoteSettings::GetInt(const std::string& key, int fallback) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

void RemoteSettings::Apply(std::map<std::string, int> values) {
    m_values = std::move(values);
    updated();
}

} // namespace engine
