/*
 * Finds the player's home and derives the application's data, config and state folders from it and
 * the XDG variables. Finding them only computes paths; EnsureDirectory is what creates one on
 * disk. Having no home is not an error but an empty path, which callers must check for.
 */
#include "engine/platform/DataDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

// $variable/<name> when it is absolute (the XDG rules ignore a relative one), else home/fallback/<name>.
std::filesystem::path XdgDirectory(const char* variable, const std::filesystem::path& home,
                                   const char* fallback, std::string_view name) {
    if (const char* value = std::getenv(variable); value != nullptr) {
        const std::filesystem::path base(value);
        // An empty variable fails this test as well, since an empty path is not absolute.
        if (base.is_absolute()) return base / name;
    }
    // Joining onto an empty home would give a relative path, and files would land under the
    // working directory.
    if (home.empty()) return {};
    return home / fallback / name;
}

} // namespace

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // Services and some sandboxes start without HOME: the account still has one.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit; the fixed size serves then.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 even when the user has no entry and reports that only by a null
    // `found`, so both are checked.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || *found->pw_dir == '\0')
        return {};
    // pw_dir points into `buffer`; the path made here copies the text before the buffer is freed.
    return found->pw_dir;
}

UserDirectories DefaultUserDirectories(std::string_view applicationName) {
    const std::filesystem::path home = HomeDirectory();
    return {XdgDirectory("XDG_DATA_HOME", home, ".local/share", applicationName),
            XdgDirectory("XDG_CONFIG_HOME", home, ".config", applicationName),
            XdgDirectory("XDG_STATE_HOME", home, ".local/state", applicationName)};
}

bool EnsureDirectory(const std::filesystem::path& directory, std::string* error) {
    std::error_code code;
    std::filesystem::create_directories(directory, code);
    // The return value of create_directories is no use here: it is false for a directory that
    // already existed. The error code and a look at the result decide.
    if (!code && std::filesystem::is_directory(directory, code)) return true;
    if (error) {
        *error = "cannot create directory " + directory.string() + ": " +
                 (code ? code.message() : std::string("a file of that name is in the way"));
    }
    return false;
}

} // namespace engine
