#include "content/GameScenes.h"

#include "content/ApplicationRoot.h"
#include "content/scene/GameplayScene.h"
#include "content/ui/layouts/MainSceneUi.h"
#include "engine/core/World.h"

namespace content {

namespace {
// Both scenes hold the application root beside the game, so that the root and the objects that
// wait for its data are created in the same load; in a later load the new root copy removes itself.
void BuildMainScene(engine::Scene& scene) {
    BuildApplicationRoot(scene);
    BuildGameplay(scene);
    BuildMainSceneUi(scene);
}
} // namespace

void RegisterGameScenes(engine::World& world) {
    world.RegisterScene("InitScene", BuildMainScene);
    world.RegisterScene("MainScene", BuildMainScene);
}

} // namespace content
