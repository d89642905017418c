/*
 * Turns a click into onClick while the button is usable, and otherwise ignores it.
 */
#include "engine/ui/Button.h"

namespace engine {

Button::Button(const Button& other) : Cloneable<Button, Selectable>(other) {}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick();
}

} // namespace engine
