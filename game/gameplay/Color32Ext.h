#pragma once
// Exact comparison of 8-bit colours, as the completion counts need it.

#include "engine/graphics/Color.h"

#include <cstddef>
#include <vector>

namespace Tandor {

class Color32Ext {
public:
    // Red, green, blue and alpha all equal.
    static bool IsEqualTo(const engine::Color32& aCol, const engine::Color32& aRef) {
        return aCol.r == aRef.r && aCol.g == aRef.g && aCol.b == aRef.b && aCol.a == aRef.a;
    }
    // How many pixels are IsEqualTo `reference`: one full pass, written so the compiler vectorises it.
    static std::size_t CountEqual(const std::vector<engine::Color32>& pixels,
                                  const engine::Color32& reference);
};

} // namespace Tandor
