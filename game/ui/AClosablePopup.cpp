/*
 * Routes the close button into Close(), whose OnClose() step raises onClosed before the popup is
 * hidden, so these listeners run ahead of the manager's onPopupClosed handling.
 */
#include "game/ui/AClosablePopup.h"

namespace Tandor::UI {

void AClosablePopup::OnCloseButtonPressed() {
    Close();
}

void AClosablePopup::OnCreate() {
    if (PushButton* button = m_closeButton.Get())
        button->onClick.Add(this, &AClosablePopup::OnCloseButtonPressed);
}

void AClosablePopup::OnDestroy() {
    if (PushButton* button = m_closeButton.Get())
        button->onClick.Remove(this, &AClosablePopup::OnCloseButtonPressed);
}

void AClosablePopup::OnClose() {
    onClosed();
    onClosed.Clear();
}

} // namespace Tandor::UI
