#pragma once
// The main scene's UI: the canvas with the UI manager and every panel and popup, the scene
// controller, which opens the main menu first, and the UI sounds with the buttons' click.

namespace engine {
class Scene;
}

namespace content {

// Builds into `scene` after the gameplay (the HUD and the win popup show the gameplay controller's
// before and after pictures; without a controller they show plain cards).
void BuildMainSceneUi(engine::Scene& scene);

} // namespace content
