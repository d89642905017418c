#pragma once
// The main scene's sounds: a quiet music loop on the mixer's "Music" group that plays from the
// start, and on "Sfx" the win jingle beside the gameplay controller, the hiss on the spray and the
// drill's buzz on the filling pen and the cutter (loops their tools start and stop).

namespace engine {
class Scene;
}

namespace Tandor {
class GameManager;
}

namespace content {

// Call it once the tool rig is built: the tools' sounds go onto the tools `game` knows.
void BuildSceneSounds(engine::Scene& scene, Tandor::GameManager& game);

} // namespace content
