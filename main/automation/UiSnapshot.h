#pragma once
// What the screens show, read the way a player sees them: the texts and buttons on the active
// objects under every root canvas, skipping what a CanvasGroup has faded to nothing. The driver's
// click and the bot find buttons here; the state dump lists them.

#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace dentist::automation {

struct UiButton {
    engine::Ref<engine::Selectable> selectable;
    std::string name;          // its object's name
    std::string label;         // the first text on or below it; empty when none
    bool interactable = false; // Selectable::IsInteractable
    engine::ScreenRect rect{}; // pixels from the screen's bottom-left corner
};

struct UiCanvas {
    std::string name;               // the canvas object's name
    std::vector<std::string> texts; // every visible, non-empty text, in hierarchy order
    std::vector<UiButton> buttons;  // every visible button (interactable or not), in hierarchy order
};

// The root canvases that are enabled, in draw order, with what they show.
std::vector<UiCanvas> SnapshotUi(engine::World& world);

// Where a tap presses `button`: the centre of its rectangle (pixels from the bottom-left) when it
// is shown, not faded out, interactable and not covered there by another graphic. None otherwise,
// with the reason in `why`.
std::optional<glm::vec2> TapPoint(engine::World& world, const engine::Selectable& button, std::string& why);

// The tap point of the first shown button named `name` (its object's name or its label) that a
// tap would press; none with the reason in `why`.
std::optional<glm::vec2> FindTapPoint(engine::World& world, std::string_view name, std::string& why);

} // namespace dentist::automation
