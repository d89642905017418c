/*
 * Gives each activity a fixed text name, as a string literal that stays valid for the whole run.
 */
#include "game/gameplay/Activity.h"

namespace Tandor {

const char* ActivityName(Activity activity) {
    switch (activity) {
    case Activity::None:
        return "None";
    case Activity::Cleaning:
        return "Cleaning";
    case Activity::Repairing:
        return "Repairing";
    case Activity::Cutting:
        return "Cutting";
    case Activity::Removing:
        return "Removing";
    case Activity::Engraving:
        return "Engraving";
    case Activity::End:
        return "End";
    }
    // Reached by a value outside the enumeration, such as 9 cast to Activity.
    return "None";
}

} // namespace Tandor
