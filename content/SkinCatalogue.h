#pragma once
// The patient skins: nine per rarity, each a patterned T-shirt texture with its preview.

#include "game/gameplay/Skin.h"

#include <memory>
#include <vector>

namespace content {

std::vector<std::shared_ptr<Tandor::Skin>> MakeSkins(Tandor::Skin::Rarity rarity);

} // namespace content
