#pragma once
// The patient and level part of the asset catalogue: colour tables, eye textures, backgrounds, the
// authored levels and the random-level record.

namespace engine {
class World;
}

namespace Tandor {
class GameAssets;
}

namespace content {

// Fills those entries of `assets`; call after BuildToothAssets, whose tooth tables the levels use.
void BuildCatalogue(engine::World& world, Tandor::GameAssets& assets);

} // namespace content
