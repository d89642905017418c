/*
 * Builds platform, world and backend in that order, each on the one before; the members are
 * destroyed in reverse, so the data directory goes last.
 */
#include "support/engine/HeadlessWorld.h"

namespace testing_support {

HeadlessWorld::HeadlessWorld(engine::PlatformSettings settings) {
    if (settings.dataDirectory.empty()) settings.dataDirectory = directory.Path();
    platform = std::make_unique<engine::Platform>(std::move(settings));
    world = std::make_unique<engine::World>(*platform);
    backend = std::make_unique<engine::HeadlessBackend>(*world);
}

} // namespace testing_support
