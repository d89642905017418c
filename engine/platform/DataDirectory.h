#pragma once
// Where the application keeps its files: the XDG base directories of the player, and making them.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The player's home: $HOME when set and not empty, else the password database's entry; empty when
// neither names one.
std::filesystem::path HomeDirectory();

// The application's folders under the XDG base directories. A variable counts only when it holds an
// absolute path; each falls back to its place under the home, and is empty when there is no home.
struct UserDirectories {
    std::filesystem::path data;   // $XDG_DATA_HOME/<name>, else ~/.local/share/<name>
    std::filesystem::path config; // $XDG_CONFIG_HOME/<name>, else ~/.config/<name>
    std::filesystem::path state;  // $XDG_STATE_HOME/<name>, else ~/.local/state/<name>
};
UserDirectories DefaultUserDirectories(std::string_view applicationName);

// Creates `directory` and its missing parents; true when it exists afterwards. Fills `error` (when
// given) on failure.
bool EnsureDirectory(const std::filesystem::path& directory, std::string* error = nullptr);

} // namespace engine
