#pragma once
// Whole-file reads and crash-safe whole-file writes.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `data` to a temporary file in the same directory, flushes it to disk and renames it over
// `path`, so that a crash, a kill or a full disk leaves either the old file or the new one, never a
// truncated mix. A symbolic link at `path` is written through: its final target is replaced, in the
// target's directory. Returns false and fills `error` (when given) on failure; the old file is untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                         std::string* error = nullptr);

// Deletes the temporaries that WriteFileAtomically for `path` leaves when killed part-way.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// The whole file as bytes; nullopt (and `error`) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

enum class ReadStatus {
    Read,     // `bytes` holds the whole file
    Missing,  // nothing at the path
    Refused,  // not a regular file, or not ours to read: leave it where it is
    TooLarge, // more than the limit: not a file we wrote
    Failed,   // an input error part-way
};

struct FileContents {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error; // why, unless Read
};

// Reads a regular file of at most `maxBytes` without ever blocking on a pipe or a device.
FileContents ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace engine
