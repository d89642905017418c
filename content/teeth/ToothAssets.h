#pragma once
// The tooth part of the asset catalogue: the stain, clean and cavity looks, the engraving patterns
// and the six slot tables of tooth templates (prefabs).

namespace engine {
class World;
}

namespace Tandor {
class GameAssets;
}

namespace content {

// Fills the catalogue's tooth textures, cavity material and engraving patterns, and each slot table
// with prefabs made in `world`: entry 0 the base tooth, then two with a cavity, then two overgrown.
void BuildToothAssets(engine::World& world, Tandor::GameAssets& assets);

} // namespace content
