#include "game/gameplay/GameAssets.h"

namespace Tandor {

const std::vector<std::shared_ptr<Skin>>* GameAssets::SkinsOfType(int type) const {
    switch (type) {
    case 0:
        return &commonSkins;
    case 1:
        return &rareSkins;
    case 2:
        return &epicSkins;
    default:
        return nullptr;
    }
}

} // namespace Tandor
