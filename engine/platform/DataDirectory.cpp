#include "engine/platform/DataDirectory.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path DefaultDataDirectory(std::string_view applicationName) {
    const std::filesystem::path name(applicationName);
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr) {
        const std::filesystem::path base(dataHome);
        if (base.is_absolute()) return base / name;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / name;
    }
    return std::filesystem::path(".") / name;
}

bool EnsureDirectory(const std::filesystem::path& directory, std::string* error) {
    std::error_code code;
    std::filesystem::create_directories(directory, code);
    if (!code && std::filesystem::is_directory(directory, code)) return true;
    if (error) {
        *error = "cannot create directory " + directory.string() + ": " +
                 (code ? code.message() : std::string("a file of that name is in the way"));
    }
    return false;
}

} // namespace engine
