/*
 * Keeps the button's label in step with the saved vibration setting. The label is written from the
 * saved data and not from a copy held here, so it has to be refreshed after each change and at
 * each showing.
 */
#include "game/screens/SettingsPopup.h"

#include "game/app/ApplicationManager.h"
#include "game/ui/MainSceneUIManager.h"

namespace Tandor::Scene::MainScene::UI {

MainSceneUIManager* SettingsPopup::UIManager() const {
    return dynamic_cast<MainSceneUIManager*>(AClosablePopup::UIManager());
}

void SettingsPopup::OnEnable() {
    AClosablePopup::OnEnable();
    UpdateHapticButtonLabel();
}

void SettingsPopup::OnStart() {
    if (m_hapticButton) m_hapticButton->onClick.Add(this, &SettingsPopup::OnHapticButtonClicked);
    UpdateHapticButtonLabel();
}

void SettingsPopup::OnDestroy() {
    if (m_hapticButton) m_hapticButton->onClick.Remove(this, &SettingsPopup::OnHapticButtonClicked);
    AClosablePopup::OnDestroy();
}

void SettingsPopup::UpdateHapticButtonLabel() {
    if (!m_hapticButtonLabel) return;
    const bool on = ApplicationManager::datas().isVibrationActive();
    m_hapticButtonLabel->text = std::string("Vibrations   ") + (on ? "ON" : "OFF");
}

void SettingsPopup::OnHapticButtonClicked() {
    GameDatas& datas = ApplicationManager::datas();
    // The flag is flipped and saved before the label is updated, because UpdateHapticButtonLabel
    // reads it back from the same data.
    datas.isVibrationActive(!datas.isVibrationActive());
    ApplicationManager::SaveGameDatas();
    UpdateHapticButtonLabel();
}

} // namespace Tandor::Scene::MainScene::UI
