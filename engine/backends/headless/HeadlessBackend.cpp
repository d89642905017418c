#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/platform/Platform.h"

namespace engine {

void HeadlessBackend::RunFrame() {
    m_realTime += m_frameTime;
    m_world.GetPlatform().Clock().Step(m_frameTime);
    m_world.RunFrame(m_frameTime, m_realTime);
}

long long HeadlessBackend::RunFrames(long long count) {
    long long run = 0;
    while (run < count && !m_world.GetPlatform().QuitRequested()) {
        RunFrame();
        ++run;
    }
    return run;
}

} // namespace engine
