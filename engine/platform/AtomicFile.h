#pragma once
// Whole-file reads and crash-safe whole-file writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `data` to a temporary file in the same directory, flushes it to disk and renames it over
// `path`, so that a crash, a kill or a full disk leaves either the old file or the new one, never a
// truncated mix. Returns false and fills `error` (when given) on failure; the old file is untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                         std::string* error = nullptr);

// The whole file as bytes; nullopt (and `error`) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

} // namespace engine
