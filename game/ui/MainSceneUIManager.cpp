/*
 * Opens LeaveGamePopup when the root panel is left, and narrows the base class's scene manager to
 * this scene's own type, null when the cast fails.
 */
#include "game/ui/MainSceneUIManager.h"

#include "game/ui/LeaveGamePopup.h"
#include "game/ui/MainSceneManager.h"

namespace Tandor::Scene::MainScene::UI {

MainSceneManager* MainSceneUIManager::sceneManager() const {
    return dynamic_cast<MainSceneManager*>(AUIManager::sceneManager());
}

void MainSceneUIManager::OnLeaveRootPanel() {
    OpenPopup<LeaveGamePopup>();
}

} // namespace Tandor::Scene::MainScene::UI
