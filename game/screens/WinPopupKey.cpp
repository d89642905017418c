/*
 * Lets the base class open the popup, then offers the buttons at once while a coroutine waits to
 * redraw the key bar.
 */
#include "game/screens/WinPopupKey.h"

namespace Tandor::Scene::MainScene::UI {

void WinPopupKey::OnEnable() {
    AWinChestPopup::OnEnable();
    StartCoroutine(KeyProgress());
    DisplayGoNextButtonWithDelay();
    ShowRewardedOffer(true);
}

engine::Coroutine WinPopupKey::KeyProgress() {
    co_await engine::WaitForSeconds{kKeyProgressDelay};
    if (m_keyProgress) m_keyProgress->UpdateDisplay(false);
}

} // namespace Tandor::Scene::MainScene::UI
