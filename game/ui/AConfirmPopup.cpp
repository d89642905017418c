/*
 * Turns button clicks into confirm and decline events. Close() takes the decline path first and
 * then hides the popup, which runs OnDisable() and empties both events, so listeners have to be
 * added again for each showing.
 */
#include "game/ui/AConfirmPopup.h"

namespace Tandor::UI {

void AConfirmPopup::OnAcceptButtonPressed() {
    onConfirm();
}

void AConfirmPopup::OnDeclineButtonPressed() {
    onDecline();
    onDecline.Clear();
}

void AConfirmPopup::OnCreate() {
    AClosablePopup::OnCreate();
    if (PushButton* button = m_acceptButton.Get())
        button->onClick.Add(this, &AConfirmPopup::OnAcceptButtonPressed);
    if (PushButton* button = m_declineButton.Get())
        button->onClick.Add(this, &AConfirmPopup::OnDeclineButtonPressed);
}

void AConfirmPopup::OnDestroy() {
    if (PushButton* button = m_acceptButton.Get())
        button->onClick.Remove(this, &AConfirmPopup::OnAcceptButtonPressed);
    if (PushButton* button = m_declineButton.Get())
        button->onClick.Remove(this, &AConfirmPopup::OnDeclineButtonPressed);
    AClosablePopup::OnDestroy();
}

void AConfirmPopup::OnDisable() {
    onConfirm.Clear();
    onDecline.Clear();
    AClosablePopup::OnDisable();
}

void AConfirmPopup::OnClose() {
    // If decline was pressed earlier, its list is already empty, so closing afterwards does not
    // call the same listeners twice.
    OnDeclineButtonPressed();
    AClosablePopup::OnClose();
}

} // namespace Tandor::UI
