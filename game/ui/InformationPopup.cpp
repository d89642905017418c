/*
 * Writes text straight into the two labels; when a label is absent, its text is dropped silently.
 */
#include "game/ui/InformationPopup.h"

namespace Tandor::UI {

void InformationPopup::title(const std::string& text) {
    if (engine::Text* label = m_title.Get()) label->text = text;
}

void InformationPopup::message(const std::string& text) {
    if (engine::Text* label = m_message.Get()) label->text = text;
}

} // namespace Tandor::UI
