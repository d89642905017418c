/*
 * Connects a button press to the saved vibration setting and mirrors that setting in the image.
 * The press listener lives from OnCreate to OnDestroy, and the image is drawn at start and after
 * each press.
 */
#include "game/screens/VibrateButton.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "game/app/ApplicationManager.h"

namespace Tandor::Scene::MainScene::UI {

void VibrateButton::OnCreate() {
    if (m_pushButton) m_pushButton->onClick.Add(this, &VibrateButton::OnVibrateButtonClick);
}

void VibrateButton::OnStart() {
    ShowState();
}

void VibrateButton::OnDestroy() {
    if (m_pushButton) m_pushButton->onClick.Remove(this, &VibrateButton::OnVibrateButtonClick);
}

void VibrateButton::ShowState() {
    if (m_image)
        m_image->sprite = ApplicationManager::datas().isVibrationActive() ? m_vibration : m_noVibration;
}

void VibrateButton::OnVibrateButtonClick() {
    GameDatas& datas = ApplicationManager::datas();
    datas.isVibrationActive(!datas.isVibrationActive());
    ApplicationManager::SaveGameDatas();
    // Read after the flip, so the pulse confirms switching on and stays silent when switching off.
    if (datas.isVibrationActive())
        GetWorld().GetPlatform().GetHaptics().Play(engine::Haptics::Impact::Medium);
    ShowState();
}

} // namespace Tandor::Scene::MainScene::UI
