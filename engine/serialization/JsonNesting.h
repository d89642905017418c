#pragma once
// A guard for JSON read from disk: the reader copes with any depth, but writing a value back and
// other walks of it recurse once per level, so a file nested deep enough overflows the stack.

#include <cstddef>
#include <string_view>

namespace engine {

// Deeper than any file of ours; a value nested more is refused as unreadable.
inline constexpr std::size_t kMostJsonNesting = 64;

// Whether `text` opens more than `limit` arrays and objects inside each other (strings skipped).
bool JsonNestsDeeperThan(std::string_view text, std::size_t limit = kMostJsonNesting);

} // namespace engine
