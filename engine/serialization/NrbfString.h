#pragma once
// A single string inside a binary serialization stream of the [MS-NRBF] format, the layout .NET's
// BinaryFormatter writes for a string root object.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The stream for `utf8` (valid UTF-8, shorter than 2 GiB): header, one string record, message end.
std::string EncodeNrbfString(std::string_view utf8);

// The root string of `bytes`; nullopt (and `error`, when given) unless `bytes` is exactly a
// well-formed stream of format version 1.0 whose root object is a UTF-8 string.
std::optional<std::string> DecodeNrbfString(std::string_view bytes, std::string* error = nullptr);

} // namespace engine
