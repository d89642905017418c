/*
 * Looks up the screens of the current scene afresh on each call, so nothing is kept across a scene
 * change; a missing scene, panel or popup comes back as null or an empty name.
 */
#include "main/automation/CurrentScreens.h"

#include "game/app/ApplicationManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/ClassName.h"

namespace dentist::automation {

Tandor::UI::AUIManager* CurrentUiManager() {
    const auto* scene = Tandor::ApplicationManager::currentSceneManager();
    return scene ? scene->UI() : nullptr;
}

std::string CurrentPanelName() {
    const Tandor::UI::AUIManager* ui = CurrentUiManager();
    const Tandor::UI::AUIPanel* panel = ui ? ui->currentPanel() : nullptr;
    return panel ? Tandor::UI::ClassName(panel->GetType()) : std::string();
}

std::string ActivePopupName() {
    const Tandor::UI::AUIManager* ui = CurrentUiManager();
    const Tandor::UI::AUIPopup* popup = ui ? ui->activePopup() : nullptr;
    // typeid on the dereferenced popup gives its actual class, not AUIPopup.
    return popup ? Tandor::UI::ClassName(typeid(*popup)) : std::string();
}

} // namespace dentist::automation
