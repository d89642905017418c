#pragma once
// The authored run of levels that the player meets first: one new activity per level (cleaning,
// filling, cutting, removing, engraving), then two levels that mix them. Generated levels follow.

#include "engine/graphics/Material.h"
#include "game/gameplay/Level.h"

#include <memory>
#include <vector>

namespace engine {
class World;
}

namespace Tandor {
class GameAssets;
}

namespace content {

// The levels in play order, made from the catalogue's tooth tables (built before). A tooth whose
// work the variant tables do not carry (cleaning, removal, engraving) is a prefab of its own, made
// in `world` from its variant. Backgrounds are used in turn; there must be at least one.
std::vector<std::shared_ptr<Tandor::Level>>
MakeAuthoredLevels(engine::World& world, const Tandor::GameAssets& assets,
                   const std::vector<std::shared_ptr<engine::Material>>& backgrounds);

} // namespace content
