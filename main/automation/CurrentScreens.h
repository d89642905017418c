#pragma once
// The screens of the running scene, as its UI manager keeps them.

#include <string>

namespace Tandor::UI {
class AUIManager;
}

namespace dentist::automation {

Tandor::UI::AUIManager* CurrentUiManager(); // the current scene's; none without screens
std::string CurrentPanelName();             // the class of the current panel; "" when none
std::string ActivePopupName();              // the class of the open popup; "" when none

} // namespace dentist::automation
