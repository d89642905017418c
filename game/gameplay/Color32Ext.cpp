/*
 * Counts the pixels of an image that match a colour in all four channels, by comparing each pixel
 * as one 32-bit word.
 */
#include "game/gameplay/Color32Ext.h"

#include "engine/core/CharConv.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Tandor {

std::size_t Color32Ext::CountEqual(const std::vector<engine::Color32>& pixels,
                                   const engine::Color32& reference) {
    static_assert(sizeof(engine::Color32) == sizeof(std::uint32_t));
    // The reference and the pixels are read in the same byte order, so equal words mean equal
    // channels on any platform.
    const auto wanted = engine::BitCast<std::uint32_t>(reference);
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
    // Whole 32-bit words compared, 32-bit partial counts per block: the loop stays in vector registers.
    constexpr std::size_t kBlock = 1u << 20;
    std::size_t count = 0;
    for (std::size_t base = 0; base < pixels.size(); base += kBlock) {
        const std::size_t end = std::min(pixels.size(), base + kBlock);
        // Holds at most 1048576, one per pixel of a block, and so cannot overflow.
        std::uint32_t block = 0;
        for (std::size_t i = base; i < end; ++i) {
            std::uint32_t word;
            // Copying the bytes avoids reading a Color32 through an unrelated pointer type.
            std::memcpy(&word, bytes + i * sizeof word, sizeof word);
            block += word == wanted ? 1u : 0u;
        }
        count += block;
    }
    return count;
}

} // namespace Tandor
