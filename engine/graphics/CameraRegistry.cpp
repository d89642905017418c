/*
 * Keeps plain pointers without owning the cameras, so each must be removed before it dies.
 */
#include "engine/graphics/CameraRegistry.h"

#include "engine/core/World.h"

#include <algorithm>
#include <memory>

namespace engine {

CameraRegistry& CameraRegistry::Of(World& world) {
    if (auto* existing = world.GetSubsystem<CameraRegistry>()) return *existing;
    return world.AddSubsystem(std::make_unique<CameraRegistry>());
}

void CameraRegistry::Add(Camera& camera) {
    m_cameras.push_back(&camera);
}

void CameraRegistry::Remove(Camera& camera) {
    // Erasing shifts the later cameras down and so preserves the enabling order.
    std::erase(m_cameras, &camera);
}

} // namespace engine
