/*
 * Puts a given message into the popup's label, and does nothing when the label reference is empty.
 */
#include "game/ui/ProcessingPopup.h"

namespace Tandor::UI {

void ProcessingPopup::message(const std::string& text) {
    if (engine::Text* label = m_message.Get()) label->text = text;
}

} // namespace Tandor::UI
