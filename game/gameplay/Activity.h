#pragma once
// The activities of a level, in their stored values. A level's list is None followed by its
// activities in the fixed order Removing, Cleaning, Repairing, Cutting, Engraving.

#include <cstdint>

namespace Tandor {

enum class Activity : std::int32_t {
    None = 0,
    Cleaning = 1,
    Repairing = 2,
    Cutting = 3,
    Removing = 4,
    Engraving = 5,
    End = 6,
};

const char* ActivityName(Activity activity);

} // namespace Tandor
