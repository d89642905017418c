#pragma once
// What the machine offers the game: its data directory and preference store, the device clock,
// internet reachability, the system language, the frame-rate request and the quit request.
// Backends fill it from the command line and the operating system.

#include "engine/platform/DeviceClock.h"
#include "engine/platform/PreferenceStore.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The services the platform carries; callers include the header of the one they use.
class AdProvider;
class Analytics;
class BugReporting;
class Haptics;
class RemoteSettings;

struct PlatformSettings {
    std::filesystem::path dataDirectory;       // empty: nothing is written to disk
    std::filesystem::path configDirectory;     // the preferences; empty: the data directory
    std::filesystem::path stateDirectory;      // crash reports; empty: the data directory
    std::optional<std::int64_t> clockStartUtc; // the device clock's reading at start
    bool offline = false;                      // the internet reads as unreachable
    std::string language = "English";          // system language, English enumerator name
    std::string release;                       // the application's name and version, for crash reports
};

class Platform {
public:
    explicit Platform(PlatformSettings settings);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    const std::filesystem::path& DataDirectory() const { return m_settings.dataDirectory; }
    const std::filesystem::path& ConfigDirectory() const; // where the preferences are kept
    const std::filesystem::path& StateDirectory() const;  // where crash reports go
    PreferenceStore& Preferences() { return m_preferences; }
    DeviceClock& Clock() { return m_clock; }
    RemoteSettings& GetRemoteSettings() { return *m_remoteSettings; }
    BugReporting& GetBugReporting() { return *m_bugReporting; } // crash reports into the state directory
    Analytics& GetAnalytics() { return *m_analytics; }          // "analytics.jsonl" in the data directory
    Haptics& GetHaptics() { return *m_haptics; }
    void SetHaptics(std::unique_ptr<Haptics> haptics); // a backend's device
    // The ad provider: the absent one (it never shows anything) unless one is set; none sets it back.
    AdProvider& GetAds() { return *m_ads; }
    void SetAds(std::unique_ptr<AdProvider> ads);

    bool InternetReachable() const { return m_reachable; }
    void SetInternetReachable(bool reachable) { m_reachable = reachable; }
    const std::string& SystemLanguage() const { return m_settings.language; }

    // The frame rate the game asks for; the window backend honours it, the headless one records it.
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetVSyncCount(int count) { m_vSyncCount = count; }
    int VSyncCount() const { return m_vSyncCount; }

    // The engine's start-up splash: the desktop shows none, so it reads as finished unless a test
    // holds it.
    bool SplashScreenFinished() const { return m_splashFinished; }
    void SetSplashScreenFinished(bool finished) { m_splashFinished = finished; }

    void RequestQuit() { m_quitRequested = true; } // the backend leaves its loop after this frame
    bool QuitRequested() const { return m_quitRequested; }

private:
    PlatformSettings m_settings;
    PreferenceStore m_preferences;
    DeviceClock m_clock;
    std::unique_ptr<RemoteSettings> m_remoteSettings;
    std::unique_ptr<BugReporting> m_bugReporting;
    std::unique_ptr<Analytics> m_analytics;
    std::unique_ptr<Haptics> m_haptics;
    std::unique_ptr<AdProvider> m_ads;
    bool m_reachable;
    int m_targetFrameRate = 60;
    int m_vSyncCount = 1;
    bool m_quitRequested = false;
    bool m_splashFinished = true;
};

} // namespace engine
