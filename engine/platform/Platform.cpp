#include "engine/platform/Platform.h"

#include "engine/services/AdProvider.h"
#include "engine/services/Analytics.h"
#include "engine/services/BugReporting.h"
#include "engine/services/Haptics.h"
#include "engine/services/RemoteSettings.h"

namespace engine {

Platform::Platform(PlatformSettings settings)
    : m_settings(std::move(settings)),
      m_preferences(m_settings.dataDirectory.empty()
                        ? PreferenceStore()
                        : PreferenceStore(m_settings.dataDirectory / "preferences.json")),
      m_clock(m_settings.clockStartUtc), m_remoteSettings(std::make_unique<RemoteSettings>()),
      m_bugReporting(std::make_unique<BugReporting>(m_settings.dataDirectory)),
      m_analytics(std::make_unique<Analytics>(m_settings.dataDirectory.empty()
                                                  ? std::filesystem::path()
                                                  : m_settings.dataDirectory / "analytics.jsonl",
                                              m_clock)),
      m_haptics(std::make_unique<Haptics>()), m_ads(std::make_unique<AdProvider>()),
      m_reachable(!m_settings.offline) {}

Platform::~Platform() = default;

void Platform::SetHaptics(std::unique_ptr<Haptics> haptics) {
    m_haptics = std::move(haptics);
}

void Platform::SetAds(std::unique_ptr<AdProvider> ads) {
    m_ads = ads ? std::move(ads) : std::make_unique<AdProvider>();
}

} // namespace engine
