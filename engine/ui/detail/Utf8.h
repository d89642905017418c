#pragma once
// UTF-8 to code points, for text layout.

#include <string>
#include <string_view>

namespace engine {

// Replaces `out` with the code points of `text`; each malformed sequence (a stray continuation
// byte, a truncated, overlong or surrogate sequence, or one beyond U+10FFFF) becomes U+FFFD.
void DecodeUtf8(std::string_view text, std::u32string& out);

} // namespace engine
