#pragma once
// A closable dialog with a title and a message.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/AClosablePopup.h"

#include <string>

namespace Tandor::UI {

class InformationPopup : public AClosablePopup {
public:
    // Scene references, set by the content.
    engine::Ref<engine::Text> m_message;
    engine::Ref<engine::Text> m_title;

    void title(const std::string& text);   // writes the title label
    void message(const std::string& text); // writes the message label
};

} // namespace Tandor::UI
