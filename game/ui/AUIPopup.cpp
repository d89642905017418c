/*
 * Reports visibility from the enable and disable steps, so a popup shown or hidden without the
 * manager is still announced.
 */
#include "game/ui/AUIPopup.h"

#include "engine/core/Object.h"
#include "game/ui/AUIManager.h"

namespace Tandor::UI {

void AUIPopup::UIManager(AUIManager* manager) {
    m_UIManager = manager;
}

void AUIPopup::Close() {
    OnClose();
    GetObject().SetActive(false);
}

void AUIPopup::OnEnable() {
    onPopupOpened(*this);
}

void AUIPopup::OnDisable() {
    onPopupClosed(*this);
}

} // namespace Tandor::UI
