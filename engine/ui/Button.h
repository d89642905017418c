#pragma once
// A Selectable that raises onClick when a pointer pressed on it is released over it (the event
// system's click) while it is interactable, enabled and on an active object.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other); // a copy (a prefab's instance) starts without listeners

    Event<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace engine
