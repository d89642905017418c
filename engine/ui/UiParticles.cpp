/*
 * Turns the particles of the object's ParticleSystem into UI quads, one for each, and draws
 * nothing when the object has no such component.
 */
#include "engine/ui/UiParticles.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/detail/UiQuadWriter.h"

namespace engine {

void UiParticles::AddQuads(UiQuadWriter& writer) const {
    const auto* system = GetObject().GetComponent<ParticleSystem>();
    if (!system) return;
    const glm::vec2 middle = writer.RectSize() * 0.5f;
    const Rect wholeTexture{{0.f, 0.f}, {1.f, 1.f}};
    for (const Particle& particle : system->Particles()) {
        // Depth is dropped. In a 200 by 100 rectangle, a particle of size 10 at (0, 0) covers (95,
        // 45) to (105, 55).
        const glm::vec2 centre = middle + glm::vec2(particle.position);
        const glm::vec2 half(particle.size * 0.5f);
        const Color& c = particle.color;
        writer.AddRect(sprite.texture.get(), {centre - half, half * 2.f}, wholeTexture,
                       {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a});
    }
}

} // namespace engine
