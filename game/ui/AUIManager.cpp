/*
 * Routes the panel, popup and back requests of one scene. OnCreate() fills two maps from class to
 * screen, and the open and close calls look screens up there. Panels move through m_currentPanel
 * and a history of classes, which OpenPanel() pushes and ReOpenPreviousPanel() pops. Popups report
 * back through static events: showing one leads to SetActivePopup() and hiding one to
 * OnPopupClosed(), so m_activePopup also follows popups shown without OpenPopup(). Back() picks
 * one target per request from this state.
 */
#include "game/ui/AUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/ui/ASceneManager.h"
#include "game/ui/ClassName.h"

#include <algorithm>

namespace Tandor::UI {

namespace {

void Show(engine::Component& screen) {
    if (!screen.GetObject().ActiveSelf()) screen.GetObject().SetActive(true);
}

void Hide(engine::Component& screen) {
    if (screen.GetObject().ActiveSelf()) screen.GetObject().SetActive(false);
}

} // namespace

// ---- set-up ---------------------------------------------------------------------------------------

void AUIManager::SetSceneManager(Scene::ASceneManager* manager) {
    m_sceneManager = manager;
}

void AUIManager::OnCreate() {
    // A second screen of a class already registered is a content fault: keep the first, say which.
    m_panelsByType.clear();
    m_previousPanels.Clear();
    for (const auto& entry : m_panels) {
        AUIPanel* panel = entry.Get();
        if (!panel) continue;
        if (!m_panelsByType.emplace(panel->GetType(), panel).second) {
            engine::Log::Error(ClassName(typeid(*this)) + " - Two panels of class [" +
                               ClassName(panel->GetType()) + "]; the first one is kept.");
            continue;
        }
        panel->UIManager(this);
        Hide(*panel);
    }
    m_popupsByType.clear();
    for (const auto& entry : m_popups) {
        AUIPopup* popup = entry.Get();
        if (!popup) continue;
        if (!m_popupsByType.emplace(typeid(*popup), popup).second) {
            engine::Log::Error(ClassName(typeid(*this)) + " - Two popups of class [" +
                               ClassName(typeid(*popup)) + "]; the first one is kept.");
            continue;
        }
        popup->UIManager(this);
        Hide(*popup);
    }
    // Subscribing after the loops keeps the initial hiding from reaching OnPopupClosed(). The
    // events are static and shared by all popups, so SetActivePopup() checks the sender against
    // m_popups.
    AUIPopup::onPopupOpened.Add(this, &AUIManager::SetActivePopup);
    AUIPopup::onPopupClosed.Add(this, &AUIManager::OnPopupClosed);
    m_canvas = GetObject().GetComponent<engine::Canvas>();
}

void AUIManager::OnDestroy() {
    // The static events outlive this manager, so its handlers have to be removed here.
    AUIPopup::onPopupOpened.Remove(this, &AUIManager::SetActivePopup);
    AUIPopup::onPopupClosed.Remove(this, &AUIManager::OnPopupClosed);
}

void AUIManager::OnUpdate() {
    if (engine::Input::Of(GetWorld()).GetBackDown()) Back();
}

std::string AUIManager::Describe(const char* failure, std::type_index type) const {
    return ClassName(typeid(*this)) + failure + ClassName(type) + "].";
}

// ---- panels ---------------------------------------------------------------------------------------

AUIPanel* AUIManager::GetPanel(std::type_index type) const {
    const auto found = m_panelsByType.find(type);
    // A registered panel whose reference has become empty is reported the same way as an unknown
    // class.
    AUIPanel* panel = found == m_panelsByType.end() ? nullptr : found->second.Get();
    if (!panel) engine::Log::Error(Describe(" - Do not have panel [", type));
    return panel;
}

AUIPanel* AUIManager::OpenPanel(std::type_index type, bool pushHistory, bool additive) {
    AUIPanel* panel = GetPanel(type);
    if (!panel) return nullptr;
    if (AUIPanel* current = m_currentPanel.Get()) {
        // From panel A with an empty history, opening B with (true, false) hides A, records A and
        // makes B current. Opening A over itself hides it, records its own class and shows it
        // again. Without pushHistory the old panel is neither hidden nor recorded, so this open
        // adds no way back to it.
        if (pushHistory && !additive) Hide(*current);
        if (pushHistory) m_previousPanels.Push(current->GetType());
    } else {
        m_rootPanel = panel;
    }
    Show(*panel);
    m_currentPanel = panel;
    return panel;
}

AUIPanel* AUIManager::OpenPanel(AUIPanel& panel, bool pushHistory, bool additive) {
    return OpenPanel(panel.GetType(), pushHistory, additive);
}

AUIPanel* AUIManager::OpenPanelAllTime(std::type_index type) {
    AUIPanel* panel = GetPanel(type);
    if (panel) Show(*panel);
    return panel;
}

void AUIManager::ClosePanel(std::type_index type) {
    AUIPanel* panel = GetPanel(type);
    if (!panel) return;
    if (m_previousPanels.Count() == 0 && panel == m_currentPanel.Get()) {
        engine::Log::Warning(ClassName(typeid(*this)) + " - You attempting to close manually the root panel");
        return;
    }
    Hide(*panel);
    // The oldest entry of the class goes: closing A with history [A, B, A] leaves [B, A].
    m_previousPanels.Remove(type);
}

void AUIManager::ReOpenPreviousPanel() {
    AUIPanel* current = m_currentPanel.Get();
    if (!current) return;
    // With B current and history [A], this hides B, Pop() yields A and A is shown. With an empty
    // history ClosePanel() only logs its warning, and the current panel stays.
    ClosePanel(current->GetType());
    // Closing the current panel may have taken the only history entry (it was opened over itself):
    // it then stays the page shown, rather than leaving the screen empty.
    const std::optional<std::type_index> previous = m_previousPanels.Pop();
    AUIPanel* panel = previous ? GetPanel(*previous) : current;
    if (!panel) return;
    Show(*panel);
    m_currentPanel = panel;
}

void AUIManager::SetCurrentPanelAsRoot() {
    // An empty history also makes ClosePanel() refuse the current panel, and a back request that
    // this panel agrees to then goes to OnLeaveRootPanel().
    m_previousPanels.Clear();
    m_rootPanel = m_currentPanel;
}

// ---- popups ---------------------------------------------------------------------------------------

AUIPopup* AUIManager::GetPopup(std::type_index type) const {
    const auto found = m_popupsByType.find(type);
    AUIPopup* popup = found == m_popupsByType.end() ? nullptr : found->second.Get();
    if (!popup) engine::Log::Error(Describe(" - Do not have popup [", type));
    return popup;
}

AUIPopup* AUIManager::OpenPopup(std::type_index type) {
    AUIPopup* popup = GetPopup(type);
    if (popup) Show(*popup); // its enable step makes it the active popup
    return popup;
}

AUIPopup* AUIManager::OpenPopup(AUIPopup& popup) {
    return OpenPopup(typeid(popup));
}

void AUIManager::ClosePopup(std::type_index type) {
    AUIPopup* popup = GetPopup(type);
    if (!popup) return;
    // A hidden popup skips Close(), so its OnClose() does not run and a confirm popup raises no
    // decline.
    if (popup->GetObject().ActiveSelf()) popup->Close();
    if (popup == m_activePopup.Get()) m_activePopup = nullptr;
}

void AUIManager::CloseActivePopup(bool forceClose) {
    AUIPopup* popup = m_activePopup.Get();
    if (!popup) return;
    if (!forceClose && !popup->IsClosable()) return;
    popup->Close();
    m_activePopup = nullptr;
}

void AUIManager::SetActivePopup(AUIPopup& popup) {
    const bool ours = std::any_of(m_popups.begin(), m_popups.end(),
                                  [&popup](const engine::Ref<AUIPopup>& entry) { return entry == &popup; });
    if (!ours || m_activePopup == &popup) return;
    // With P active and Q just shown, P closes while it still holds the slot: OnPopupClosed()
    // empties it, then Q takes it. The return above keeps a repeated report of Q from closing Q
    // itself.
    if (AUIPopup* previous = m_activePopup.Get()) previous->Close();
    m_activePopup = &popup;
}

void AUIManager::OnPopupClosed(AUIPopup& popup) {
    if (m_activePopup == &popup) m_activePopup = nullptr;
    Hide(popup);
    // Show() does nothing for a visible panel, but brings back a current panel that ClosePanel()
    // has hidden.
    if (AUIPanel* current = m_currentPanel.Get()) Show(*current);
}

void AUIManager::OpenProcessingPopup(const std::string& message) {
    ProcessingPopup* overlay = m_processingPopup.Get();
    if (!overlay) return;
    Show(*overlay);
    overlay->message(message);
}

void AUIManager::CloseProcessingPopup() {
    if (ProcessingPopup* overlay = m_processingPopup.Get()) Hide(*overlay);
}

// ---- navigation -----------------------------------------------------------------------------------

void AUIManager::Back() {
    if (ProcessingPopup* overlay = m_processingPopup.Get(); overlay && overlay->GetObject().ActiveSelf()) {
        CloseProcessingPopup();
        return;
    }
    if (m_activePopup) {
        // A popup that is not closable stays open yet still uses up the request, so the panel
        // below is not asked.
        CloseActivePopup(false);
        return;
    }
    AUIPanel* current = m_currentPanel.Get();
    if (!current || !current->OnBackAction()) return;
    if (m_previousPanels.Count() > 0)
        OnBackPreviousPanel();
    else
        OnLeaveRootPanel();
}

void AUIManager::OnBackPreviousPanel() {
    // Back() has already asked once, so with history OnBackAction() runs twice for one request,
    // and both answers have to be true.
    if (AUIPanel* current = m_currentPanel.Get(); current && current->OnBackAction()) ReOpenPreviousPanel();
}

void AUIManager::OnLeaveRootPanel() {
    if (Scene::ASceneManager* manager = m_sceneManager.Get()) manager->OnQuit();
}

} // namespace Tandor::UI
