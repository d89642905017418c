#pragma once
// Settings for a whole branch of the UI: they apply to the graphics and selectables on its object
// and everything below it, and nested groups combine (alphas multiply; any false wins). A disabled
// group, or one on a hidden object, applies nothing.

#include "engine/core/Cloneable.h"

namespace engine {

class Object;

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;            // multiplies the alpha of everything drawn below (0..1)
    bool interactable = true;   // false: no Selectable below is interactable
    bool blocksRaycasts = true; // false: the pointer passes through the graphics below

    // Whether every group on `object` and above lets it be interacted with.
    static bool InteractableAt(const Object& object);
};

} // namespace engine
