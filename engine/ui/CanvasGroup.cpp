/*
 * Walks from an object to its root and stops at the first active group that turns interaction off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"

namespace engine {

bool CanvasGroup::InteractableAt(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent()) {
        const auto* group = o->GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && !group->interactable) return false;
    }
    return true;
}

} // namespace engine
