/*
 * Settles where a run keeps its files. PrepareRunFolders first makes the folders, and a failure
 * there ends with no result; only then does it move files in, since the targets must exist. A
 * failed move is at most a warning.
 */
#include "main/RunFolders.h"

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FileOperations.h"

#include <cstdlib>

namespace dentist {

namespace {

constexpr const char* kSaveFile = "product.sav";
constexpr const char* kPreferencesFile = "preferences.json";

bool Ensure(const std::filesystem::path& directory, const char* what) {
    std::string error;
    // An empty path means that no folder could be worked out, which needs a different hint than
    // one that cannot be made.
    if (directory.empty()) {
        engine::Log::Error(std::string("no ") + what + " directory: set HOME or give --data-dir");
        return false;
    }
    if (engine::EnsureDirectory(directory, &error)) return true;
    engine::Log::Error(std::string("cannot use the ") + what + " directory: " + error);
    return false;
}

// A file that cannot be moved stays where it is, so nothing is lost: the run goes on without it.
void Adopt(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::string error;
    // A false result without an error text is passed over silently.
    if (!engine::AdoptFile(from, to, &error) && !error.empty()) engine::Log::Warning(error);
}

} // namespace

std::optional<RunFolders> PrepareRunFolders(const std::string& dataDirectory) {
    if (!dataDirectory.empty()) {
        if (!Ensure(dataDirectory, "data")) return std::nullopt;
        return RunFolders{dataDirectory, dataDirectory, dataDirectory};
    }
    const engine::UserDirectories user = engine::DefaultUserDirectories("dentist");
    const RunFolders folders{user.data, user.config, user.state};
    // Stops at the first failure, so just one error is logged.
    if (!Ensure(folders.data, "data") || !Ensure(folders.config, "config") || !Ensure(folders.state, "state"))
        return std::nullopt;
    Adopt(folders.data / kPreferencesFile, folders.config / kPreferencesFile);
    // Without HOME, older versions kept everything in ./dentist.
    const std::filesystem::path old = "dentist";
    // An empty HOME counts as unset. This comes after the move above, so preferences from the data
    // folder win over those in ./dentist.
    if (const char* home = std::getenv("HOME"); home == nullptr || *home == '\0') {
        Adopt(old / kSaveFile, folders.data / kSaveFile);
        Adopt(old / kPreferencesFile, folders.config / kPreferencesFile);
    }
    return folders;
}

} // namespace dentist
