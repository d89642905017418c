#pragma once
// The key-value preference store: integers, floats and strings under string keys, kept in one JSON
// file that is replaced atomically on Save().

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class PreferenceStore {
public:
    // An empty store in memory that never touches the disk (tests).
    PreferenceStore();
    // A store backed by `file`; reads it at once. An unreadable file (bad JSON, nested too deep,
    // over kMostBytes) logs a warning and is set aside as "<file>.bad" (numbered when taken) so that
    // the next Save() does not lose what a person could still recover. A file that is not ours to
    // read (no permission, not a regular file) logs an error and is never saved over.
    static constexpr std::size_t kMostBytes = 1 << 20;
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;

    bool HasKey(const std::string& key) const;
    // Fallback when absent or not an integer; a larger integer saturates at int's range.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const; // ints too; saturates at float's range
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    // Writes the file when something changed since the last save; false on failure, logged once
    // until a save succeeds again. True without writing for a file that is never saved over.
    bool Save();

private:
    struct Values; // the JSON document, kept out of this header: most of the game includes it
    std::filesystem::path m_file;
    std::unique_ptr<Values> m_values;
    bool m_changed = false;
    bool m_keepOff = false; // the file is not ours to replace
    bool m_failing = false; // the last save failed, and said so
};

} // namespace engine
