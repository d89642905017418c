#include "engine/ui/detail/UiDrawList.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/detail/UiQuadWriter.h"

#include <optional>

namespace engine {
namespace {

// What a branch of the hierarchy passes down: the groups' alpha and the masks' clip.
struct Inherited {
    float alpha = 1;
    std::optional<ScreenRect> clip;
};

// Applies the group and the mask on `object` (whose space is `space`) to what lies below it.
void Apply(const Object& object, const UiSpace& space, Inherited& state) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->IsActiveAndEnabled()) state.alpha *= group->alpha;
    const auto* mask = object.GetComponent<RectMask>();
    if (mask && mask->IsActiveAndEnabled()) {
        const ScreenRect bounds = space.ScreenBounds();
        state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
    }
}

// What the objects above a canvas pass down to it (a nested canvas may lie under groups and masks).
Inherited InheritedBy(const Object& canvasObject, glm::vec2 screen) {
    Inherited state;
    for (const Object* o = canvasObject.Parent(); o; o = o->Parent())
        Apply(*o, UiSpaceOf(*o, screen), state);
    return state;
}

void Draw(const Object& object, const UiSpace& space, Inherited state, UiDrawList& list) {
    Apply(object, space, state);
    if (!(state.alpha > 0.f)) return;
    const Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsActiveAndEnabled()) {
        Color multiplier = graphic->tint;
        multiplier.a *= state.alpha;
        if (graphic->color.a * multiplier.a > 0.f) {
            UiQuadWriter writer(list, *graphic, space, multiplier, state.clip ? &*state.clip : nullptr);
            graphic->AddQuads(writer);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        // A canvas below draws as a batch of its own.
        if (child.ActiveSelf() && !child.GetComponent<Canvas>())
            Draw(child, ChildUiSpace(space, child), state, list);
    }
}

} // namespace

void UiDrawList::Clear() {
    canvases.clear();
    items.clear();
    vertices.clear();
}

void BuildUiDrawList(World& world, int screenWidth, int screenHeight, UiDrawList& list) {
    list.Clear();
    auto* registry = world.GetSubsystem<CanvasRegistry>();
    if (!registry || screenWidth <= 0 || screenHeight <= 0) return;
    const glm::vec2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    for (const Canvas* canvas : registry->InDrawOrder()) {
        const Object& object = canvas->GetObject();
        UiCanvasBatch batch{canvas, static_cast<std::uint32_t>(list.items.size()), 0};
        Draw(object, UiSpaceOf(object, screen), InheritedBy(object, screen), list);
        batch.itemCount = static_cast<std::uint32_t>(list.items.size()) - batch.firstItem;
        list.canvases.push_back(batch);
    }
}

} // namespace engine
