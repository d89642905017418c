#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <system_error>

namespace engine {

struct PreferenceStore::Values {
    nlohmann::json json = nlohmann::json::object();
};

PreferenceStore::PreferenceStore() : m_values(std::make_unique<Values>()) {}
PreferenceStore::~PreferenceStore() = default;
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : m_file(std::move(file)), m_values(std::make_unique<Values>()) {
    std::error_code exists;
    if (!std::filesystem::exists(m_file, exists)) return;
    std::string error;
    const auto text = ReadWholeFile(m_file, &error);
    if (text) {
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object()) {
            m_values->json = std::move(parsed);
            return;
        }
        error = "not a JSON object";
    }
    Log::Warning("preferences " + m_file.string() + " unreadable (" + error + "); starting from defaults");
    std::error_code ignored;
    std::filesystem::rename(m_file, m_file.string() + ".bad", ignored);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return m_values->json.contains(key);
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const auto it = m_values->json.find(key);
    return it != m_values->json.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    const auto it = m_values->json.find(key);
    return it != m_values->json.end() && it->is_number() ? it->get<float>() : fallback;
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
    m_values->json[key] = value;
    m_changed = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    m_values->json[key] = value;
    m_changed = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    m_changed = m_values->json.erase(key) > 0 || m_changed;
}

bool PreferenceStore::Save() {
    if (!m_changed || m_file.empty()) return true;
    std::string error;
    if (!WriteFileAtomically(m_file, m_values->json.dump(2) + "\n", &error)) {
        Log::Error("cannot save preferences: " + error);
        return false;
    }
    m_changed = false;
    return true;
}

} // namespace engine
