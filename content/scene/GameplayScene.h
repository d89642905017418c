#pragma once
// The gameplay part of the main scene: cameras, the patient with the mouth, the effects, the mask
// painter and the gameplay controller with every scene reference it has at this stage (the tool
// rig adds the tool selector, the tool controller and the tools' origins).

namespace engine {
class Scene;
}

namespace content {

// Builds into `scene` after the application root: the controller must be created in the same
// load as the root so that it hears the player data arrive.
void BuildGameplay(engine::Scene& scene);

} // namespace content
