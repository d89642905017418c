#pragma once
// A full-screen page of the UI (main menu, HUD, shop...). It exists in the scene from the start,
// hidden, and is shown and hidden by its UI manager, which keys it by GetType().

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/PushButton.h"

#include <typeindex>

namespace Tandor::UI {

class AUIManager;

class AUIPanel : public engine::Component {
public:
    // Scene reference, set by the content; optional.
    engine::Ref<PushButton> m_backButton; // its click goes back, like the device's back key

    AUIManager* UIManager() const { return m_UIManager.Get(); } // set at registration
    void UIManager(AUIManager* manager);

    virtual void OnBackButtonPressed(); // the manager's Back()
    // The class the panel is registered and recorded in the history under; its own by default.
    virtual std::type_index GetType() const { return typeid(*this); }
    // The panel's answer to a back request: true lets the manager navigate back, false means the
    // panel handled it (or ignores it).
    virtual bool OnBackAction() { return true; }

protected:
    void OnCreate() override;  // wires the back button
    void OnDestroy() override; // unwires it

private:
    engine::Ref<AUIManager> m_UIManager;
};

} // namespace Tandor::UI
