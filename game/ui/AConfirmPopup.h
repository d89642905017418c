#pragma once
// A closable popup with an accept and a decline button. Accept raises onConfirm and keeps its
// listeners; decline raises onDecline once and drops them; closing counts as declining and then
// raises onClosed. Hiding the popup drops every confirm and decline listener. The buttons do not
// close the popup by themselves.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/AClosablePopup.h"
#include "game/ui/PushButton.h"

namespace Tandor::UI {

class AConfirmPopup : public AClosablePopup {
public:
    // Scene references, set by the content.
    engine::Ref<PushButton> m_acceptButton;
    engine::Ref<PushButton> m_declineButton;

    engine::Event<> onConfirm; // accept
    engine::Event<> onDecline; // decline, and closing

    PushButton* confirmButton() const { return m_acceptButton.Get(); }
    PushButton* declineButton() const { return m_declineButton.Get(); }

    virtual void OnAcceptButtonPressed();  // raises onConfirm; listeners stay, the popup stays open
    virtual void OnDeclineButtonPressed(); // raises onDecline, drops its listeners; the popup stays open

protected:
    void OnCreate() override;  // the close button, then accept and decline
    void OnDestroy() override; // unwires them
    void OnDisable() override; // drops the confirm and decline listeners, then raises onPopupClosed
    void OnClose() override;   // declines, then onClosed
};

} // namespace Tandor::UI
