#pragma once
// The quit confirmation, opened by a back request at the bottom of the panel history. Accept quits
// the application at once (the root's quit path saves); decline and close just decline.

#include "game/ui/AConfirmPopup.h"

namespace Tandor::Scene::MainScene::UI {

class MainSceneUIManager;

class LeaveGamePopup : public ::Tandor::UI::AConfirmPopup {
public:
    MainSceneUIManager* UIManager() const; // the manager, none if of another class

    void OnAcceptButtonPressed() override; // raises onConfirm, then quits
};

} // namespace Tandor::Scene::MainScene::UI
