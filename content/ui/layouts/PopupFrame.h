#pragma once
// The common frame of the game's dialogs: a full-screen object (the popup component goes on it)
// with a dim that stops the pointer, the white window with a title ribbon across its top edge, and
// the opening pop. Content is laid out in the window.

#include "content/ui/art/UiPalette.h"
#include "content/ui/art/UiSprites.h"
#include "content/ui/motion/PopupOpening.h"
#include "engine/core/Object.h"
#include "engine/graphics/Color.h"
#include "game/ui/PushButton.h"

#include <glm/vec2.hpp>

#include <string>

namespace content {

struct PopupFrameDef {
    glm::vec2 windowSize{860.f, 800.f};
    glm::vec2 windowPosition{0.f, 0.f}; // from the screen's centre
    std::string title{};
    engine::Color ribbon = palette::kTeal;
    bool rays = false; // golden rays turning behind the window's top edge
};

struct PopupFrame {
    engine::Object* root = nullptr;
    engine::Object* window = nullptr;
    PopupOpening* opening = nullptr;
};

PopupFrame MakePopupFrame(engine::Object& canvas, std::string name, const UiSprites& sprites,
                          const PopupFrameDef& def);

// A round coral button with a cross on the window's top-right corner.
Tandor::UI::PushButton& MakeCloseButton(engine::Object& window, const UiSprites& sprites);

} // namespace content
