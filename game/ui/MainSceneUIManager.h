#pragma once
// The main scene's UI manager: a back request at the bottom of the history asks whether to leave
// the game instead of leaving at once.

#include "game/ui/AUIManager.h"

namespace Tandor::Scene::MainScene {
class MainSceneManager;
} // namespace Tandor::Scene::MainScene

namespace Tandor::Scene::MainScene::UI {

class MainSceneUIManager : public ::Tandor::UI::AUIManager {
public:
    MainSceneManager* sceneManager() const; // the scene controller, none if of another class

protected:
    void OnLeaveRootPanel() override; // opens LeaveGamePopup
};

} // namespace Tandor::Scene::MainScene::UI
