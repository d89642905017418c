#pragma once
// The UI manager of a scene, on the object that carries the UI canvas. It owns every panel and popup
// of the scene, keyed by class: it shows and hides them, keeps the panel history for back navigation,
// keeps track of the one open popup, and answers the device's back key (Back()).
//
// Panels: the first panel opened becomes the root; each history-keeping open records the class of
// the panel it leaves, Back() returns to it, SetCurrentPanelAsRoot() starts a new history.
// Popups: at most one is open; opening a second closes the first, closable or not.
// A class that is not registered is an error (logged here) and the operation returns none.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/ui/AUIPanel.h"
#include "game/ui/AUIPopup.h"
#include "game/ui/ProcessingPopup.h"

#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Tandor::Scene {
class ASceneManager;
} // namespace Tandor::Scene

namespace Tandor::UI {

class AUIManager : public engine::Component {
public:
    // Scene settings, set by the content.
    std::vector<engine::Ref<AUIPanel>> m_panels; // every panel of the scene, one per class
    std::vector<engine::Ref<AUIPopup>> m_popups; // every popup of the scene, one per class
    engine::Ref<ProcessingPopup> m_processingPopup;

    // A list-backed stack; the top is the last element.
    template <class T>
    class Stack {
    public:
        void Push(T value) { m_items.push_back(std::move(value)); }
        std::optional<T> Pop(); // removes and returns the top; none when empty
        std::optional<T> Peek() const {
            return m_items.empty() ? std::nullopt : std::optional<T>(m_items.back());
        }
        void Remove(const T& value); // deletes the first element equal to `value`
        void Clear() { m_items.clear(); }
        int Count() const { return static_cast<int>(m_items.size()); }
        const T& operator[](int index) const { return m_items.at(static_cast<std::size_t>(index)); }

    private:
        std::vector<T> m_items;
    };

    // State.
    Scene::ASceneManager* sceneManager() const { return m_sceneManager.Get(); }
    void SetSceneManager(Scene::ASceneManager* manager);            // by the scene controller at its creation
    AUIPanel* currentPanel() const { return m_currentPanel.Get(); } // shown last by the history operations
    AUIPanel* rootPanel() const { return m_rootPanel.Get(); }       // the bottom of the navigation
    AUIPopup* activePopup() const { return m_activePopup.Get(); }   // the open popup, or none
    engine::Canvas* canvas() const { return m_canvas.Get(); }       // the canvas on the manager's object
    const Stack<std::type_index>& previousPanels() const { return m_previousPanels; } // the history

    // Panels. pushHistory: hide the current panel (unless additive) and record its class; with
    // additive the previous panel stays visible under the new one. The game always passes (true, false).
    AUIPanel* OpenPanel(std::type_index type, bool pushHistory, bool additive);
    AUIPanel* OpenPanel(AUIPanel& panel, bool pushHistory, bool additive); // by panel.GetType()
    template <class T>
    T* OpenPanel(bool pushHistory = true, bool additive = false) {
        return dynamic_cast<T*>(OpenPanel(typeid(T), pushHistory, additive));
    }
    AUIPanel* OpenPanelAllTime(std::type_index type); // shows it outside the history
    template <class T>
    T* OpenPanelAllTime() {
        return dynamic_cast<T*>(OpenPanelAllTime(typeid(T)));
    }
    // Hides the panel and removes its first history entry; the current panel stays current. The only
    // panel (current, empty history) is never closed: a warning is logged instead.
    void ClosePanel(std::type_index type);
    template <class T>
    void ClosePanel() {
        ClosePanel(typeid(T));
    }
    void ReOpenPreviousPanel();   // closes the current panel and returns to the top of the history
    void SetCurrentPanelAsRoot(); // clears the history; the current panel becomes the root
    AUIPanel* GetPanel(std::type_index type) const;
    template <class T>
    T* GetPanel() const {
        return dynamic_cast<T*>(GetPanel(typeid(T)));
    }

    // Popups.
    AUIPopup* OpenPopup(std::type_index type); // shows it if hidden; an open one stays as it is
    AUIPopup* OpenPopup(AUIPopup& popup);      // by the popup's class
    template <class T>
    T* OpenPopup() {
        return dynamic_cast<T*>(OpenPopup(typeid(T)));
    }
    void ClosePopup(std::type_index type);
    template <class T>
    void ClosePopup() {
        ClosePopup(typeid(T));
    }
    AUIPopup* GetPopup(std::type_index type) const;
    template <class T>
    T* GetPopup() const {
        return dynamic_cast<T*>(GetPopup(typeid(T)));
    }
    void CloseActivePopup(bool forceClose); // without forceClose, only a closable popup closes
    void SetActivePopup(AUIPopup& popup);   // on onPopupOpened: closes the other open popup
    void OnPopupClosed(AUIPopup& popup);    // on onPopupClosed: forgets it, shows the current panel
    void OpenProcessingPopup(const std::string& message);
    void CloseProcessingPopup();

    // The back request: the processing overlay first, then the open popup, then the current panel.
    void Back();

protected:
    void OnCreate() override;           // registers the panels and popups and hides them
    void OnUpdate() override;           // the back key
    void OnDestroy() override;          // leaves the popup events
    virtual void OnLeaveRootPanel();    // back at the root; the base quits through the scene controller
    virtual void OnBackPreviousPanel(); // back with history; returns when the panel agrees again

private:
    std::string Describe(const char* failure, std::type_index type) const; // the failure message
    std::unordered_map<std::type_index, engine::Ref<AUIPanel>> m_panelsByType;
    std::unordered_map<std::type_index, engine::Ref<AUIPopup>> m_popupsByType;
    Stack<std::type_index> m_previousPanels;
    engine::Ref<Scene::ASceneManager> m_sceneManager;
    engine::Ref<AUIPanel> m_currentPanel;
    engine::Ref<AUIPanel> m_rootPanel;
    engine::Ref<AUIPopup> m_activePopup;
    engine::Ref<engine::Canvas> m_canvas;
};

template <class T>
std::optional<T> AUIManager::Stack<T>::Pop() {
    if (m_items.empty()) return std::nullopt;
    T top = std::move(m_items.back());
    m_items.pop_back();
    return top;
}

template <class T>
void AUIManager::Stack<T>::Remove(const T& value) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        if (*it == value) {
            m_items.erase(it);
            return;
        }
}

} // namespace Tandor::UI
