/*
 * Decodes UTF-8 in one forward pass. Classify reads a sequence's length and first bits from its
 * lead byte, then DecodeUtf8 gathers continuation bytes and checks the result.
 */
#include "engine/ui/detail/Utf8.h"

#include <cstddef>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Lead {
    std::size_t length = 0; // bytes of the sequence; 0: the byte starts none
    char32_t bits = 0;      // the code point's bits it holds
    char32_t lowest = 0;    // the smallest code point a sequence this long may encode
};

Lead Classify(unsigned char lead) {
    if (lead < 0x80) return {1, lead, 0};
    if ((lead & 0xE0) == 0xC0) return {2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0) return {3, lead & 0x0Fu, 0x800};
    if ((lead & 0xF8) == 0xF0) return {4, lead & 0x07u, 0x10000};
    return {};
}

} // namespace

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const Lead lead = Classify(static_cast<unsigned char>(text[i]));
        if (lead.length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t code = lead.bits;
        std::size_t taken = 1;
        while (taken < lead.length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3Fu);
            ++taken;
        }
        // The lowest bound rejects overlong forms: C0 80 decodes to 0, below 0x80.
        const bool valid = taken == lead.length && code >= lead.lowest && code <= 0x10FFFF &&
                           !(code >= 0xD800 && code <= 0xDFFF);
        out.push_back(valid ? code : kReplacement);
        // Skips only the bytes taken, so E2 82 41 gives U+FFFD and then 'A'.
        i += taken;
    }
}

} // namespace engine
