/*
 * Chooses between two starts: with an initialised application root the scene registers itself,
 * otherwise it loads InitScene, build index 0, and skips both registrations.
 */
#include "game/ui/ASceneManager.h"

#include "engine/core/World.h"
#include "game/app/ApplicationManager.h"
#include "game/ui/AUIManager.h"

namespace Tandor::Scene {

const char* ASceneManager::SceneName(Scene scene) {
    switch (scene) {
    case Scene::InitScene:
        return "InitScene";
    case Scene::MainScene:
        return "MainScene";
    }
    // Reached only by a value outside the enumerators, such as a cast 2.
    return "InitScene";
}

void ASceneManager::OnCreate() {
    if (ApplicationManager::isInitialized()) {
        ApplicationManager::SetCurrentSceneManager(this);
        if (Tandor::UI::AUIManager* manager = m_UIManager.Get()) manager->SetSceneManager(this);
        return;
    }
    GetWorld().LoadScene(static_cast<int>(Scene::InitScene));
}

} // namespace Tandor::Scene
