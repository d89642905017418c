#pragma once
// File operations besides whole-file reads and writes (AtomicFile.h). Errors are returned, never
// thrown.

#include "engine/platform/AtomicFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether anything exists at `path`; false too when that cannot be told.
bool FileExists(const std::filesystem::path& path);

// Renames the file at `path` to its name plus `suffix` ("product.sav" -> "product.sav.bad"), or
// plus `suffix` and ".1", ".2"... when that name is taken: a file set aside earlier is never
// replaced. The new path, or nullopt with `error` (when given) filled.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path, std::string_view suffix,
                                                   std::string* error = nullptr);

// As MoveFileAside, but copies: the file at `path` stays.
std::optional<std::filesystem::path> CopyFileAside(const std::filesystem::path& path, std::string_view suffix,
                                                   std::string* error = nullptr);

// Moves the file at `from` to `to` unless something is already at `to` (nothing is replaced, even
// a file appearing meanwhile); across file systems it copies, removing the original only once the
// copy is whole. True when moved; false otherwise, with `error` (when given) filled when the move
// failed (no file at `from`, or one already at `to`, fills none).
bool AdoptFile(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string* error = nullptr);

// The operations a data file goes through, virtual so that a test can make them fail (a full
// disk, a refused read) without touching the machine. The base class does the real thing.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    virtual FileContents Read(const std::filesystem::path& path, std::size_t maxBytes) const {
        return ReadRegularFile(path, maxBytes);
    }
    virtual bool Write(const std::filesystem::path& path, std::string_view data, std::string* error) const {
        return WriteFileAtomically(path, data, error);
    }
    virtual std::optional<std::filesystem::path>
    MoveAside(const std::filesystem::path& path, std::string_view suffix, std::string* error) const {
        return MoveFileAside(path, suffix, error);
    }
    virtual std::optional<std::filesystem::path>
    CopyAside(const std::filesystem::path& path, std::string_view suffix, std::string* error) const {
        return CopyFileAside(path, suffix, error);
    }
};

} // namespace engine
