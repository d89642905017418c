/*
 * Adds quitting to the accept path: confirm listeners run first, then the application quits
 * without Close(), so this path itself raises no decline.
 */
#include "game/ui/LeaveGamePopup.h"

#include "game/app/ApplicationManager.h"
#include "game/ui/MainSceneUIManager.h"

namespace Tandor::Scene::MainScene::UI {

MainSceneUIManager* LeaveGamePopup::UIManager() const {
    return dynamic_cast<MainSceneUIManager*>(AConfirmPopup::UIManager());
}

void LeaveGamePopup::OnAcceptButtonPressed() {
    AConfirmPopup::OnAcceptButtonPressed();
    ApplicationManager::Quit();
}

} // namespace Tandor::Scene::MainScene::UI
