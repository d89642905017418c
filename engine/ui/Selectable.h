#pragma once
// A UI control the pointer can press: it tracks whether a pointer is down on it and over it, and
// shows its state by tinting its target graphic. It is interactable while its own flag is set and
// every CanvasGroup on its object and above allows interaction.
//   Disabled    not interactable
//   Pressed     a pointer went down on it and is over it
//   Highlighted a pointer is over it
//   Normal      otherwise

#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f; // seconds of unscaled time from one tint to the next; 0: at once
};

class Selectable : public Cloneable<Selectable>,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic; // tinted; none: the graphic on its object, found at creation

    bool IsInteractable() const; // its flag and every canvas group above allow it
    State CurrentState() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override; // forgets the pointer and clears the tint
    void OnUpdate() override;  // moves the tint towards the state's colour

private:
    Color TargetTint() const;

    bool m_pointerDown = false;
    bool m_pointerInside = false;
};

} // namespace engine
