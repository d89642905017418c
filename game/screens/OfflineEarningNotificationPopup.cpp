#include "game/screens/OfflineEarningNotificationPopup.h"

#include "game/app/ApplicationManager.h"

namespace Tandor::Scene::MainScene::UI {

void OfflineEarningNotificationPopup::OnAcceptButtonPressed() {
    // Saved at once: the question must not come back after a crash or a killed process.
    GameDatas& datas = ApplicationManager::datas();
    datas.enableOENotifications(true);
    datas.SaveDatas();
    AConfirmPopup::OnAcceptButtonPressed();
    onDecline.Clear(); // the close that follows is no decline
    Close();
}

} // namespace Tandor::Scene::MainScene::UI
