/*
 * Repeats RunFrame up to a count, asking for a quit before each frame, so possibly running none.
 */
#include "engine/backends/Backend.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace engine {

long long Backend::RunFrames(long long count) {
    long long run = 0;
    while (run < count && !m_world.GetPlatform().QuitRequested()) {
        RunFrame();
        ++run;
    }
    return run;
}

} // namespace engine
