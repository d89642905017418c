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

} // namespace engine
