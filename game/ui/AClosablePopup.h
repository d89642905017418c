#pragma once
// A popup the back key may close, with an optional close button. Closing raises onClosed and then
// drops its listeners, so an opener subscribes after opening and never unsubscribes.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/AUIPopup.h"
#include "game/ui/PushButton.h"

namespace Tandor::UI {

class AClosablePopup : public AUIPopup {
public:
    // Scene reference, set by the content; optional.
    engine::Ref<PushButton> m_closeButton;

    engine::Event<> onClosed; // the popup is closing; listeners are dropped right after

    PushButton* closeButton() const { return m_closeButton.Get(); }
    bool IsClosable() const override { return true; }
    virtual void OnCloseButtonPressed(); // Close()

protected:
    void OnCreate() override;  // wires the close button
    void OnDestroy() override; // unwires it
    void OnClose() override;   // raises onClosed, then drops its listeners
};

} // namespace Tandor::UI
