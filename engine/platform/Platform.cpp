#include "engine/platform/Platform.h"

namespace engine {

Platform::Platform(PlatformSettings settings)
    : m_settings(std::move(settings)),
      m_preferences(m_settings.dataDirectory.empty()
                        ? PreferenceStore()
                        : PreferenceStore(m_settings.dataDirectory / "preferences.json")),
      m_clock(m_settings.clockStartUtc), m_reachable(!m_settings.offline) {}

} // namespace engine
