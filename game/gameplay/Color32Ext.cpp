#include "game/gameplay/Color32Ext.h"

#include <cstdint>
#include <cstring>

namespace Tandor {

std::size_t Color32Ext::CountEqual(const std::vector<engine::Color32>& pixels, const engine::Color32& reference) {
    static_assert(sizeof(engine::Color32) == sizeof(std::uint32_t));
    std::uint32_t wanted = 0;
    std::memcpy(&wanted, &reference, sizeof wanted);
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
    std::size_t count = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes + i * sizeof value, sizeof value);
        count += value == wanted ? 1 : 0;
    }
    return count;
}

} // namespace Tandor
