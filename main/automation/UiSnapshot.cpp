/*
 * Reads the UI by walking the object tree under each root canvas, and finds where a tap would
 * press a button. SnapshotUi starts a walk per root canvas and Visit gathers texts and buttons on
 * the way down, carrying the faded alpha and the UI space along. FindTapPoint searches such a
 * snapshot by name and leaves the decision to TapPoint, which asks the event system what lies on
 * top. Texts and rectangles are copies taken at the call, so take a new snapshot after running
 * frames.
 */
#include "main/automation/UiSnapshot.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"

namespace dentist::automation {

namespace {

// The alpha a group on `object` multiplies what lies below by; 1 without one.
float GroupAlpha(const engine::Object& object) {
    // Several enabled groups on one object multiply: 0.5 and 0.5 give 0.25. A disabled group has
    // no effect.
    float alpha = 1;
    for (const engine::CanvasGroup* group : object.GetComponents<engine::CanvasGroup>())
        if (group->Enabled()) alpha *= group->alpha;
    return alpha;
}

// Adds what `object` and the active objects below it show; `space` is the object's own.
void Visit(const engine::Object& object, const engine::UiSpace& space, float alpha, UiCanvas& into) {
    // `alpha` is passed by value, so a faded group affects its own branch and not its siblings.
    alpha *= GroupAlpha(object);
    if (alpha <= 0) return; // faded out: nothing below is seen
    const auto* text = object.GetComponent<engine::Text>();
    if (text && text->Enabled() && !text->text.empty()) into.texts.push_back(text->text);
    // The walk goes on below a button, so a visible label text is also listed among the canvas's
    // texts.
    if (auto* selectable = object.GetComponent<engine::Selectable>(); selectable && selectable->Enabled()) {
        const auto* label = object.GetComponentInChildren<engine::Text>();
        into.buttons.push_back({.selectable = selectable,
                                .name = object.Name(),
                                .label = label ? label->text : std::string(),
                                .interactable = selectable->IsInteractable(),
                                .rect = space.ScreenBounds()});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const engine::Object& child = object.Child(i);
        // An inactive child hides its whole branch. Each child's space is derived from its
        // parent's, so the walk must go from the top down.
        if (child.ActiveSelf()) Visit(child, engine::ChildUiSpace(space, child), alpha, into);
    }
}

} // namespace

std::vector<UiCanvas> SnapshotUi(engine::World& world) {
    const glm::vec2 screen = engine::ScreenSizeOf(world);
    std::vector<UiCanvas> canvases;
    for (const engine::Canvas* canvas : engine::CanvasRegistry::Of(world).InDrawOrder()) {
        if (!canvas->IsRootCanvas()) continue; // walked with its root
        // This reference is valid only until the next emplace_back, which may move the elements;
        // it is not used beyond this turn of the loop.
        UiCanvas& contents = canvases.emplace_back();
        const engine::Object& object = canvas->GetObject();
        contents.name = object.Name();
        Visit(object, engine::CanvasUiSpace(*canvas, screen), 1.f, contents);
    }
    return canvases;
}

// The checks run from shown to interactable to covered, and the first that fails sets `why`. On
// success `why` is left alone.
std::optional<glm::vec2> TapPoint(engine::World& world, const engine::Selectable& button, std::string& why) {
    const engine::Object& own = button.GetObject();
    const std::string quoted = "\"" + own.Name() + "\"";
    float alpha = 1;
    // Starts from a single button, so it climbs to the root to collect the alpha that Visit
    // gathers on its way down.
    for (const engine::Object* o = &own; o; o = o->Parent())
        alpha *= GroupAlpha(*o);
    if (!button.IsActiveAndEnabled() || alpha <= 0) {
        why = "button " + quoted + " is not shown";
        return std::nullopt;
    }
    if (!button.IsInteractable()) {
        why = "button " + quoted + " is not interactable";
        return std::nullopt;
    }
    const glm::vec2 centre = engine::UiSpaceOf(own, engine::ScreenSizeOf(world)).ScreenBounds().Center();
    const engine::Graphic* top = engine::EventSystem::Of(world).RaycastTopmost(centre);
    // A hit on a child counts as the button itself, such as a label lying over its background. Any
    // other graphic on top covers it, even if only at the centre.
    if (top && (&top->GetObject() == &own || top->GetObject().IsChildOf(own))) return centre;
    why = "button " + quoted +
          (top ? " is covered by \"" + top->GetObject().Name() + "\"" : " does not catch the pointer");
    return std::nullopt;
}

std::optional<glm::vec2> FindTapPoint(engine::World& world, std::string_view name, std::string& why) {
    // Stands only if nothing matches; a match that cannot be tapped replaces it with its own
    // reason.
    why = "no button \"" + std::string(name) + "\" is shown";
    for (const UiCanvas& canvas : SnapshotUi(world))
        for (const UiButton& button : canvas.buttons)
            if (button.selectable && (button.name == name || button.label == name))
                if (const auto point = TapPoint(world, *button.selectable, why)) return point;
    return std::nullopt;
}

} // namespace dentist::automation
