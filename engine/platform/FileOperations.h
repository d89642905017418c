#pragma once
// File operations besides whole-file reads and writes (AtomicFile.h). Errors are returned, never
// thrown.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether anything exists at `path`; false too when that cannot be told.
bool FileExists(const std::filesystem::path& path);

// Renames the file at `path` to its name plus `suffix` ("product.sav" -> "product.sav.bad"),
// replacing anything of that name; the new path, or nullopt with `error` (when given) filled.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path, std::string_view suffix,
                                                   std::string* error = nullptr);

// Moves the file at `from` to `to` unless something is already at `to` (nothing is replaced, even
// a file appearing meanwhile); across file systems it copies, removing the original only once the
// copy is whole. True when moved; false otherwise, with `error` (when given) filled when the move
// failed (no file at `from`, or one already at `to`, fills none).
bool AdoptFile(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string* error = nullptr);

} // namespace engine
