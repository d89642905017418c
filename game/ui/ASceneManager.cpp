#include "game/ui/ASceneManager.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/app/ApplicationManager.h"

namespace Tandor::Scene {

const char* ASceneManager::SceneName(Scene scene) {
    switch (scene) {
    case Scene::InitScene:
        return "InitScene";
    case Scene::MainScene:
        return "MainScene";
    }
    return "InitScene";
}

void ASceneManager::OnCreate() {
    if (ApplicationManager::isInitialized()) {
        ApplicationManager::SetCurrentSceneManager(this);
        return;
    }
    GetWorld().LoadScene(static_cast<int>(Scene::InitScene));
}

} // namespace Tandor::Scene
