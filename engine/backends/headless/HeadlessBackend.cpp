/*
 * Advances real time and the device clock by the same fixed step before the world runs, so game
 * code sees both already moved on.
 */
#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

void HeadlessBackend::RunFrame() {
    m_realTime += m_frameTime;
    m_world.GetPlatform().Clock().Step(m_frameTime);
    m_world.RunFrame(m_frameTime, m_realTime);
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file) {
    Log::Error("HeadlessBackend: no screenshot " + file.string() + ": this backend draws nothing");
    return false;
}

} // namespace engine
