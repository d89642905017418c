/*
 * Ties the optional back button to the manager's Back(), so a click passes the same overlay and
 * popup checks as the back key before this panel is asked.
 */
#include "game/ui/AUIPanel.h"

#include "game/ui/AUIManager.h"

namespace Tandor::UI {

void AUIPanel::UIManager(AUIManager* manager) {
    m_UIManager = manager;
}

void AUIPanel::OnBackButtonPressed() {
    if (AUIManager* manager = m_UIManager.Get()) manager->Back();
}

void AUIPanel::OnCreate() {
    if (PushButton* button = m_backButton.Get()) button->onClick.Add(this, &AUIPanel::OnBackButtonPressed);
}

void AUIPanel::OnDestroy() {
    if (PushButton* button = m_backButton.Get()) button->onClick.Remove(this, &AUIPanel::OnBackButtonPressed);
}

} // namespace Tandor::UI
