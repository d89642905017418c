#pragma once
// Asks whether the player wants to hear when the offline earnings are full. YES records the answer
// in the preferences at once and closes; NO, the close and the back key just decline. It is asked
// after an offline earning is collected, until the player has said yes.

#include "game/ui/AConfirmPopup.h"

namespace Tandor::Scene::MainScene::UI {

class OfflineEarningNotificationPopup : public ::Tandor::UI::AConfirmPopup {
public:
    void OnAcceptButtonPressed() override; // saves the yes, raises onConfirm, then closes
};

} // namespace Tandor::Scene::MainScene::UI
