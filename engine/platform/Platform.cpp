#include "engine/platform/Platform.h"

namespace engine {

Platform::Platform(PlatformSettings settings)
    : m_settings(std::move(settings)),
      m_preferences(m_settings.dataDirectory.empty()
                        ? PreferenceStore()
                        : PreferenceStore(m_settings.dataDirectory / "preferences.json")),
      m_clock(m_settings.clockStartUtc), m_bugReporting(m_settings.dataDirectory),
      m_analytics(m_settings.dataDirectory.empty() ? std::filesystem::path()
                                                   : m_settings.dataDirectory / "analytics.jsonl",
                  m_clock),
      m_reachable(!m_settings.offline) {}

} // namespace engine
