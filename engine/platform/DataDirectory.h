#pragma once
// Where the application keeps its files (save file, preferences).

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// $XDG_DATA_HOME/<name> when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/<name>,
// else ./<name>.
std::filesystem::path DefaultDataDirectory(std::string_view applicationName);

// Creates `directory` and its missing parents; true when it exists afterwards. Fills `error` (when
// given) on failure.
bool EnsureDirectory(const std::filesystem::path& directory, std::string* error = nullptr);

} // namespace engine
