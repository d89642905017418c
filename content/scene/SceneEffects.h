#pragma once
// The gameplay effects: white puffs at the filling tool, enamel dust at the bur, a confetti burst
// for a win, and the effects manager with its coin burst.

#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"

namespace content {

struct SceneEffects {
    engine::ParticleSystem* repairing = nullptr; // under "Effects": the tool rig may take it along
    engine::ParticleSystem* cutting = nullptr;
    engine::ParticleSystem* win = nullptr;
    engine::ParticleSystem* coins = nullptr;
};

SceneEffects BuildEffects(engine::Scene& scene);

} // namespace content
