#pragma once
// The key-value preference store: integers, floats and strings under string keys, kept in one JSON
// file that is replaced atomically on Save().

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class PreferenceStore {
public:
    // An empty store in memory that never touches the disk (tests).
    PreferenceStore();
    // A store backed by `file`; reads it at once. An unreadable file logs a warning and is set
    // aside as "<file>.bad" so that the next Save() does not lose what a person could still recover.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;       // fallback when absent or not an int
    float GetFloat(const std::string& key, float fallback = 0) const; // ints read as floats too
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    // Writes the file when something changed since the last save; false (logged) on failure.
    bool Save();

private:
    struct Values; // the JSON document, kept out of this header: most of the game includes it
    std::filesystem::path m_file;
    std::unique_ptr<Values> m_values;
    bool m_changed = false;
};

} // namespace engine
