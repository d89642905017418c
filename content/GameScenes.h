#pragma once
// The game's scenes, in build order, registered with a world.

namespace engine {
class World;
}

namespace content {

void RegisterGameScenes(engine::World& world);

} // namespace content
