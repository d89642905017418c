/*
 * Looks for a font file by its exact name and stops at the first hit. Find asks fontconfig first
 * when the default constructor was used, then searches the folders in their order, so an earlier
 * folder wins over a later one. The standard folders are read from the environment at
 * construction.
 */
#include "engine/ui/detail/FontFinder.h"

#include "engine/platform/DataDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

const char* FileName(bool bold) {
    return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

// The first file called `name` in `folder` or below; empty when there is none.
std::filesystem::path FindIn(const std::filesystem::path& folder, std::string_view name) {
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    // The error_code overloads report instead of throwing: a missing folder sets `error`, the loop
    // never starts and the result is empty.
    for (std::filesystem::recursive_directory_iterator it(folder, options, error), end; !error && it != end;
         it.increment(error))
        if (it->path().filename() == name && it->is_regular_file(error)) return it->path();
    return {};
}

} // namespace

FontFinder::FontFinder() : m_fontconfig(true), m_folders(StandardFolders()) {}

FontFinder::FontFinder(std::vector<std::filesystem::path> folders)
    : m_fontconfig(false), m_folders(std::move(folders)) {}

std::filesystem::path FontFinder::Find(bool bold) const {
    if (m_fontconfig)
        if (std::filesystem::path found = AskFontconfig(bold); !found.empty()) return found;
    for (const std::filesystem::path& folder : m_folders)
        if (std::filesystem::path found = FindIn(folder, FileName(bold)); !found.empty()) return found;
    return {};
}

std::string FontFinder::Describe() const {
    std::string tried = m_fontconfig ? "fontconfig and" : "";
    for (const std::filesystem::path& folder : m_folders) {
        tried += ' ';
        tried += folder.string();
    }
    return tried;
}

std::vector<std::filesystem::path> FontFinder::StandardFolders() {
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path home = HomeDirectory();
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is treated like an unset one, and the folder under the home directory takes
    // its place.
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        folders.push_back(std::filesystem::path(dataHome) / "fonts");
    } else if (!home.empty()) {
        folders.push_back(home / ".local/share/fonts");
    }
    if (!home.empty()) folders.push_back(home / ".fonts");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    const std::string_view dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    // Splits at the colons. Without a further colon, `end` is clamped to the length, and `end + 1`
    // then ends the loop. "/a:/b" gives the ranges 0 to 2 and 3 to 5, and `start` stops at 6.
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path dir(dirs.substr(start, end - start));
        // Also drops empty pieces, as between two colons in a row.
        if (dir.is_absolute()) folders.push_back(dir / "fonts");
        start = end + 1;
    }
    return folders;
}

} // namespace engine
