/*
 * Pointer events only set two flags; the state is derived from them and from interactability
 * whenever it is asked for. OnUpdate then moves the target graphic's tint towards that state's
 * colour, so a change needs no notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {
namespace {

// Stops at `to` instead of overshooting, from either side.
float Towards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

} // namespace

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(GetObject());
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // The press outlives leaving the control: slide off while holding and it shows Normal, slide
    // back and it is Pressed again, until the pointer goes up.
    if (m_pointerDown && m_pointerInside) return State::Pressed;
    if (m_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    m_pointerDown = true;
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    m_pointerDown = false;
}

void Selectable::OnPointerEnter(const PointerEventData& /*event*/) {
    m_pointerInside = true;
}

void Selectable::OnPointerExit(const PointerEventData& /*event*/) {
    m_pointerInside = false;
}

void Selectable::RemapReferences(const CloneMap& map) {
    // Points a clone at the counterpart of its target.
    targetGraphic = map.Remap(targetGraphic);
}

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = GetObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Takes the state's colour at once, so enabling does not start with a fade.
    if (Graphic* graphic = targetGraphic.Get(); graphic && transition == Transition::ColorTint)
        graphic->tint = TargetTint();
}

void Selectable::OnDisable() {
    // Clearing both flags keeps a press held at this moment from showing when the control is
    // enabled again.
    m_pointerDown = false;
    m_pointerInside = false;
    if (Graphic* graphic = targetGraphic.Get(); graphic && transition == Transition::ColorTint)
        graphic->tint = Color{1, 1, 1, 1};
}

void Selectable::OnUpdate() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic || transition != Transition::ColorTint) return;
    const Color target = TargetTint();
    // The most a channel may change this frame. A 0.02 s frame with a 0.1 s duration allows 0.2,
    // so 1 goes to 0.8 and then to 0.78. Unscaled time keeps the fade running while the game is
    // paused.
    const float step = colors.fadeDuration > 0.f ? GetTime().unscaledDeltaTime / colors.fadeDuration : 1.f;
    Color& tint = graphic->tint;
    tint = {Towards(tint.r, target.r, step), Towards(tint.g, target.g, step), Towards(tint.b, target.b, step),
            Towards(tint.a, target.a, step)};
}

Color Selectable::TargetTint() const {
    switch (CurrentState()) {
    case State::Normal:
        return colors.normal;
    case State::Highlighted:
        return colors.highlighted;
    case State::Pressed:
        return colors.pressed;
    case State::Disabled:
        return colors.disabled;
    }
    return colors.normal;
}

} // namespace engine
