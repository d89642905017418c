/*
 * Decides whether a screen point hits a graphic, and registers the graphic with the world's
 * EventSystem while it is enabled. RaycastHits tests the graphic's own area first, then lets the
 * objects above it veto the hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace engine {
// The area is the whole screen, the laid-out rectangle when there is a RectTransform or a canvas,
// or else the plain screenRect.
bool Graphic::ContainsScreenPoint(glm::vec2 pixel) const {
    const glm::vec2 screen = ScreenSizeOf(GetWorld());
    if (fullScreen) return ScreenRect{{0.f, 0.f}, screen}.Contains(pixel);
    const Object& object = GetObject();
    if (object.GetComponent<RectTransform>() || Canvas::Of(object))
        return UiSpaceOf(object, screen).Contains(pixel);
    return screenRect.Contains(pixel);
}

bool Graphic::RaycastHits(glm::vec2 pixel) const {
    if (!raycastTarget || !ContainsScreenPoint(pixel)) return false;
    // Goes all the way to the root, so a disabled outer canvas blocks the hit even when a nearer
    // one is enabled.
    for (const Object* o = &GetObject(); o; o = o->Parent()) {
        const auto* group = o->GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && !group->blocksRaycasts) return false;
        const auto* mask = o->GetComponent<RectMask>();
        if (mask && mask->IsActiveAndEnabled() &&
            !UiSpaceOf(*o, ScreenSizeOf(GetWorld())).ScreenBounds().Contains(pixel))
            return false;
        const auto* canvas = o->GetComponent<Canvas>();
        if (canvas && !canvas->IsActiveAndEnabled()) return false;
    }
    return true;
}

// Draws nothing unless a derived class overrides it.
void Graphic::AddQuads(UiQuadWriter& /*writer*/) const {}

void Graphic::OnEnable() {
    EventSystem::Of(GetWorld()).Add(*this);
}

void Graphic::OnDisable() {
    // Never creates the event system: the world may be tearing down.
    if (auto* events = GetWorld().GetSubsystem<EventSystem>()) events->Remove(*this);
}

} // namespace engine
