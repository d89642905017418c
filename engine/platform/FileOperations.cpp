#include "engine/platform/FileOperations.h"

#include <system_error>

namespace engine {

bool FileExists(const std::filesystem::path& path) {
    std::error_code unknown;
    return std::filesystem::exists(path, unknown);
}

std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path, std::string_view suffix,
                                                   std::string* error) {
    std::filesystem::path aside = path;
    aside += suffix;
    std::error_code failure;
    std::filesystem::rename(path, aside, failure);
    if (!failure) return aside;
    if (error) *error = "cannot rename " + path.string() + " to " + aside.string() + ": " + failure.message();
    return std::nullopt;
}

bool AdoptFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(from, failure) || std::filesystem::exists(to, failure))
        return false;
    // rename() would replace a file that appeared meanwhile; a hard link never replaces one.
    std::filesystem::create_hard_link(from, to, failure);
    if (!failure) {
        std::filesystem::remove(from, failure);
        return true;
    }
    if (std::filesystem::exists(to, failure)) return false;
    failure.clear();
    const std::filesystem::path partial = to.string() + ".part";
    if (std::filesystem::copy_file(from, partial, std::filesystem::copy_options::overwrite_existing,
                                   failure)) {
        std::filesystem::create_hard_link(partial, to, failure);
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        if (!failure) {
            std::filesystem::remove(from, ignored);
            return true;
        }
    }
    if (error) *error = "cannot move " + from.string() + " to " + to.string() + ": " + failure.message();
    return false;
}

} // namespace engine
