/*
 * Looks for the world's existing ticker before adding one, so repeated calls to Of share one
 * subsystem and the provider is updated once a frame.
 */
#include "engine/services/AdTicker.h"
#include "engine/services/AdProvider.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <memory>

namespace engine {

AdTicker& AdTicker::Of(World& world) {
    if (auto* existing = world.GetSubsystem<AdTicker>()) return *existing;
    return world.AddSubsystem(std::make_unique<AdTicker>());
}

void AdTicker::OnUpdate(World& world) {
    world.GetPlatform().GetAds().Update(world);
}

} // namespace engine
