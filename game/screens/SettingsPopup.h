#pragma once
// The settings dialog of the main menu: one button switches the vibrations on and off and shows
// the setting on its label.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/AClosablePopup.h"
#include "game/ui/PushButton.h"

namespace Tandor::Scene::MainScene::UI {

class MainSceneUIManager;

class SettingsPopup : public ::Tandor::UI::AClosablePopup {
public:
    // Scene references, set by the content.
    engine::Ref<::Tandor::UI::PushButton> m_hapticButton;
    engine::Ref<engine::Text> m_hapticButtonLabel;

    MainSceneUIManager* UIManager() const; // the manager, none if of another class

    void UpdateHapticButtonLabel(); // "Vibrations   ON" or "Vibrations   OFF"
    void OnHapticButtonClicked();   // flips the vibration setting, then the label

protected:
    void OnEnable() override; // the label again: the menu's vibration button may have changed it
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Tandor::Scene::MainScene::UI
