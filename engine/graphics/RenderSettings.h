#pragma once
// Scene-wide render settings of a world: the background (sky) material the scene shows behind
// everything. Whoever builds the scene sets it; the renderer reads it.

#include "engine/core/Subsystem.h"

#include <memory>

namespace engine {

class Material;

class RenderSettings : public Subsystem {
public:
    RenderSettings() : Subsystem(SubsystemRank::RenderSettings) {}
    static RenderSettings& Of(World& world); // created on first use

    std::shared_ptr<Material> backgroundMaterial; // none: no background
};

} // namespace engine
