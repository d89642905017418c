/*
 * Builds the machine's services from one PlatformSettings and owns them for the life of the
 * Platform. The preferences, crash reports and analytics each get a place under the configured
 * directories, where an empty config or state directory means the data directory.
 */
#include "engine/platform/Platform.h"

#include "engine/services/AdProvider.h"
#include "engine/services/Analytics.h"
#include "engine/services/BugReporting.h"
#include "engine/services/Haptics.h"
#include "engine/services/RemoteSettings.h"

namespace engine {

// Members are initialised in the order the header declares them. m_settings must stay first, since
// ConfigDirectory and StateDirectory read it here, and m_clock must come before m_analytics, which
// is given it. An empty data directory is passed on as an empty path, because joining the file
// name would make a path relative to the working directory.
Platform::Platform(PlatformSettings settings)
    : m_settings(std::move(settings)),
      m_preferences(ConfigDirectory().empty() ? PreferenceStore()
                                              : PreferenceStore(ConfigDirectory() / "preferences.json")),
      m_clock(m_settings.clockStartUtc), m_remoteSettings(std::make_unique<RemoteSettings>()),
      m_bugReporting(std::make_unique<BugReporting>(StateDirectory(), m_settings.release)),
      m_analytics(std::make_unique<Analytics>(m_settings.dataDirectory.empty()
                                                  ? std::filesystem::path()
                                                  : m_settings.dataDirectory / "analytics.jsonl",
                                              m_clock)),
      m_haptics(std::make_unique<Haptics>()), m_ads(std::make_unique<AdProvider>()),
      m_reachable(!m_settings.offline) {}

// Defined here because the header only declares the service classes, and unique_ptr needs the
// complete types to delete them.
Platform::~Platform() = default;

const std::filesystem::path& Platform::ConfigDirectory() const {
    return m_settings.configDirectory.empty() ? m_settings.dataDirectory : m_settings.configDirectory;
}

const std::filesystem::path& Platform::StateDirectory() const {
    return m_settings.stateDirectory.empty() ? m_settings.dataDirectory : m_settings.stateDirectory;
}

void Platform::SetHaptics(std::unique_ptr<Haptics> haptics) {
    m_haptics = std::move(haptics);
}

void Platform::SetAds(std::unique_ptr<AdProvider> ads) {
    // m_ads must not become null, because GetAds dereferences it without a check.
    m_ads = ads ? std::move(ads) : std::make_unique<AdProvider>();
}

} // namespace engine
