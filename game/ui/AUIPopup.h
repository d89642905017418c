#pragma once
// A dialog over the current page. It exists in the scene from the start, hidden; showing it raises
// onPopupOpened and hiding it raises onPopupClosed, which is how its UI manager tracks the one open
// popup. Keyed by its own class.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Tandor::UI {

class AUIManager;

class AUIPopup : public engine::Component {
public:
    static inline engine::Event<AUIPopup&> onPopupOpened; // a popup was shown
    static inline engine::Event<AUIPopup&> onPopupClosed; // a popup was hidden

    AUIManager* UIManager() const { return m_UIManager.Get(); } // set at registration
    void UIManager(AUIManager* manager);

    virtual bool IsClosable() const { return false; } // whether the back key may close it
    virtual void Close();                             // OnClose(), then hides the popup
    virtual void OnClose() {}                         // the popup's last word before it hides

protected:
    void OnEnable() override;  // raises onPopupOpened
    void OnDisable() override; // raises onPopupClosed

private:
    engine::Ref<AUIManager> m_UIManager;
};

} // namespace Tandor::UI
