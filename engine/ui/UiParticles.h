#pragma once
// Draws the ParticleSystem on its object as part of the UI: each particle a square of its size
// (canvas units) at its position (canvas units from the middle of the object's rectangle; run the
// system in local space), showing `sprite` (plain squares without one) tinted by the particle's
// colour. The scene's cameras leave such a system to the UI. It never takes the pointer.

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class UiParticles : public Cloneable<UiParticles, Graphic> {
public:
    UiParticles() { raycastTarget = false; }

    Sprite sprite;

    void AddQuads(UiQuadWriter& writer) const override;
};

} // namespace engine
