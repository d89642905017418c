#pragma once
// The blocking overlay with a message shown during a long operation. It is no registered popup: the
// UI manager shows and hides its object, and the back key only hides it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tandor::UI {

class ProcessingPopup : public engine::Component {
public:
    // Scene references, set by the content.
    engine::Ref<engine::Text> m_message;
    engine::Ref<engine::Object> m_processIndicator; // the busy indicator

    void message(const std::string& text); // writes the label
};

} // namespace Tandor::UI
