/*
 * Finds a world's settings or adds default ones, so that later calls return the same object.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/core/World.h"

namespace engine {

RenderSettings& RenderSettings::Of(World& world) {
    if (auto* existing = world.GetSubsystem<RenderSettings>()) return *existing;
    return world.AddSubsystem(std::make_unique<RenderSettings>());
}

} // namespace engine
