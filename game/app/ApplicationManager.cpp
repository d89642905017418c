/*
 * Runs the application's life from one registered root. OnCreate claims the singleton and
 * subscribes, OnStart loads the player data, and the load's completion event leads to Load, which
 * applies settings and, when online, starts the launch calendar. Wallet changes and scene loads
 * only arm a static countdown, which OnUpdate runs down before saving; pausing, quitting and
 * destruction save and flush at once. The calendar statics stay unset until a launch time has been
 * read, and the quit time is recorded only after that.
 */
#include "game/app/ApplicationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/math/SaturatingCast.h"
#include "engine/platform/Platform.h"
#include "engine/services/AdProvider.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace Tandor {

namespace {

// Day of the year (1 to 366) of a UTC time; the year itself is not compared.
int DayOfYear(std::uint32_t utcSeconds) {
    const std::time_t time = static_cast<std::time_t>(utcSeconds);
    std::tm date{};
    gmtime_r(&time, &date);
    return date.tm_yday + 1;
}

} // namespace

// ---- static properties ----------------------------------------------------------------------------

const engine::Culture& ApplicationManager::currentCulture() {
    static const engine::Culture english = engine::Culture::English();
    return s_currentCulture ? *s_currentCulture : english;
}

bool ApplicationManager::networkReachable() {
    return isInitialized() && singleton()->GetWorld().GetPlatform().InternetReachable();
}

std::string ApplicationManager::currentScene() {
    return isInitialized() ? singleton()->GetWorld().ActiveScene().Name() : std::string();
}

std::uint32_t ApplicationManager::utcTime() {
    // Until a launch time is read the base is 0, so the result is then just the seconds since
    // start.
    const double elapsed = isInitialized() ? singleton()->GetTime().realtimeSinceStartup : 0.0;
    // Past the calendar's last second the clock stays there rather than wrap to 0 ("never").
    return engine::SaturatingCast<std::uint32_t>(static_cast<double>(s_utcLaunchTime) + elapsed);
}

std::uint32_t ApplicationManager::NowUtc() {
    return engine::SaturatingCast<std::uint32_t>(
        singleton()->GetWorld().GetPlatform().Clock().NowUtcSeconds());
}

// ---- static operations ----------------------------------------------------------------------------

void ApplicationManager::SaveGameDatas() {
    // Each call restarts the full second, so a burst of changes ends in one save from OnUpdate's
    // countdown.
    m_timeBeforeSave = 1.0f;
}

void ApplicationManager::LoadScene(Scene::ASceneManager::Scene scene) {
    LoadScene(std::string(Scene::ASceneManager::SceneName(scene)));
}

void ApplicationManager::LoadScene(const std::string& sceneName) {
    // The countdown is static and the root survives scene changes, so this save can fall due after
    // the new scene has loaded.
    SaveGameDatas();
    if (isInitialized()) singleton()->GetWorld().LoadScene(sceneName);
}

void ApplicationManager::MuteSound() {
    if (auto& mixer = assets().audioMixer) mixer->SetFloat("Master", -80.f);
}

void ApplicationManager::UnMuteSound() {
    // Lifts the mute only if the player's own sound setting is on; otherwise the mixer stays at
    // the muted level.
    if (auto& mixer = assets().audioMixer) mixer->SetFloat("Master", datas().isSoundActive() ? 0.f : -80.f);
}

void ApplicationManager::Quit() {
    if (isInitialized()) singleton()->GetWorld().GetPlatform().RequestQuit();
}

void ApplicationManager::CheckCulture() {
    const std::string language =
        isInitialized() ? singleton()->GetWorld().GetPlatform().SystemLanguage() : std::string("English");
    s_currentCulture = engine::Culture::FindByEnglishNameContaining(language);
    // If this lookup finds nothing either, the pointer stays null and currentCulture() returns its
    // built-in English.
    if (!s_currentCulture) s_currentCulture = engine::Culture::FindByEnglishNameContaining("English");
}

void ApplicationManager::AddCoins(std::uint64_t value) {
    GameDatas& d = datas();
    constexpr std::uint64_t kLargestBalance = std::numeric_limits<std::uint64_t>::max();
    d.oldCoins(d.coins());
    // Compares with the room left, because the sum itself could wrap: at 5 below the maximum,
    // adding 10 gives the maximum.
    d.coins(value > kLargestBalance - d.coins() ? kLargestBalance : d.coins() + value);
    SaveGameDatas();
    onCoinsChange(d.oldCoins(), d.coins());
}

void ApplicationManager::RemoveCoins(std::uint64_t value) {
    GameDatas& d = datas();
    const std::uint64_t before = d.coins();
    // Unsigned subtraction wraps to a huge balance if the value exceeds it, so the caller must
    // check first. Unlike AddCoins, this leaves oldCoins alone and reports the old balance from
    // the local copy.
    d.coins(before - value);
    SaveGameDatas();
    onCoinsChange(before, d.coins());
}

void ApplicationManager::AddDiamonds(const boost::multiprecision::cpp_int& value) {
    datas().diamonds(datas().diamonds() + value);
    SaveGameDatas();
    onDiamondsChange();
}

void ApplicationManager::RemoveDiamonds(const boost::multiprecision::cpp_int& value) {
    datas().diamonds(datas().diamonds() - value);
    SaveGameDatas();
    onDiamondsChange();
}

// ---- lifecycle ------------------------------------------------------------------------------------

void ApplicationManager::OnCreate() {
    // A duplicate leaves before m_registered is set, so its OnStart loads nothing and its
    // OnDestroy neither saves nor unsubscribes.
    if (isInitialized()) {
        GetWorld().Destroy(GetObject());
        return;
    }
    m_registered = true;
    s_singleton = this;
    // A new root starts a new run: nothing of an earlier root's calendar or pending save carries over.
    m_timeBeforeSave = 0;
    s_utcInitialized = false;
    s_utcLaunchTime = 0;
    s_timeSinceLastAppQuit = 0;
    GetWorld().DontDestroyOnLoad(GetObject());
    GetWorld().sceneLoaded.Add(this, &ApplicationManager::OnSceneLoaded);
    Scene::ASceneManager::onSceneReady.Add(this, &ApplicationManager::OnSceneReady);
    CheckCulture();
    // Must come before Load, which reads the target frame rate from this configuration.
    m_gameConfig->Inititialize(GetWorld().GetPlatform().GetRemoteSettings());
}

void ApplicationManager::OnStart() {
    if (m_registered) LoadDatas();
}

void ApplicationManager::LoadDatas() {
    // Subscribed before the load starts, so that a completion raised within the call is still
    // heard.
    GameDatas::onLoadComplete.Add(this, &ApplicationManager::OnGameDatasLoaded);
    m_gameDatas->LoadDatas();
}

void ApplicationManager::OnGameDatasLoaded() {
    // Unsubscribes first, so a later load completion does not run the start-up sequence again.
    GameDatas::onLoadComplete.Remove(this, &ApplicationManager::OnGameDatasLoaded);
    Load();
}

void ApplicationManager::Load() {
    if (auto* prompt = m_ratePrompt.Get()) {
        prompt->minimumCustomEvents = 0;
        prompt->postponeCooldownHours = 8;
        // In hours: 0.0333 is two minutes.
        prompt->delayAfterLaunchHours = 0.033333335f;
        prompt->Initialize();
    }
    m_gameDatas->sessionCount(engine::SaturatingIncrement(m_gameDatas->sessionCount()));
    m_gameDatas->LoadSettings();

    engine::Platform& platform = GetWorld().GetPlatform();
    // The physics step below follows the rate read back from the platform: 50 gives 0.02 seconds.
    platform.SetTargetFrameRate(m_gameConfig->application.targetFrameRate);
    platform.SetVSyncCount(1);
    // A rate of 0 or less means "the platform's default"; the physics step then stays as it is.
    if (platform.TargetFrameRate() > 0)
        GetWorld().GetTime().fixedDeltaTime = 1.f / static_cast<float>(platform.TargetFrameRate());

    // Started offline, the calendar stays uninitialized; OnApplicationPause tries again on a
    // resume with the network reachable.
    if (platform.InternetReachable()) CheckAppLaunchTimes();
}

void ApplicationManager::OnUpdate() {
    FollowRewardedVideoAvailability();
    // Runs each frame, ahead of the early return, whether or not a save is pending.
    m_gameDatas->CollectSaves();
    if (m_timeBeforeSave <= 0) return;
    // Unscaled time keeps saves coming while the game's time scale is 0. With frames of 0.4
    // seconds the countdown goes 0.6, 0.2, -0.2 and saves on the third; at or below 0 it then
    // rests until the next request.
    m_timeBeforeSave -= GetTime().unscaledDeltaTime;
    if (m_timeBeforeSave <= 0) m_gameDatas->SaveDatas();
}

bool ApplicationManager::rewardedVideoAvailable() {
    return singleton() && singleton()->m_rewardedVideoAvailable;
}

// The provider only answers when asked; ad buttons hear of each change through the event.
void ApplicationManager::FollowRewardedVideoAvailability() {
    const bool available = GetWorld().GetPlatform().GetAds().IsRewardedVideoAvailable();
    if (available == m_rewardedVideoAvailable) return;
    // Stored before the event is raised, so listeners that call rewardedVideoAvailable() get the
    // new answer.
    m_rewardedVideoAvailable = available;
    onRewardedVideoAvailabilityChange(available);
}

void ApplicationManager::OnApplicationPause(bool paused) {
    engine::Log::Info(std::string("ApplicationManager - OnApplicationPause(") + (paused ? "True" : "False") +
                      ")");
    if (paused) {
        // A paused application may be killed without another word: the save must be on disk.
        SetupOffineEarningValues();
        m_gameDatas->SaveDatas();
        m_gameDatas->Flush();
        return;
    }
    if (!GetWorld().GetPlatform().InternetReachable()) return;
    // The first resume with network after an offline start counts as the launch; later ones only
    // refresh the times.
    if (s_utcInitialized)
        CheckAppFocusTimes();
    else
        CheckAppLaunchTimes();
}

void ApplicationManager::OnApplicationQuit() {
    // Comes before the save and flush so that the quit time is part of what they write.
    SetupOffineEarningValues();
    m_gameDatas->SaveDatas();
    m_gameDatas->Flush();
}

void ApplicationManager::OnDestroy() {
    if (!m_registered) return;
    m_gameDatas->SaveDatas();
    m_gameDatas->Flush();
    GetWorld().sceneLoaded.Remove(this, &ApplicationManager::OnSceneLoaded);
    Scene::ASceneManager::onSceneReady.Remove(this, &ApplicationManager::OnSceneReady);
    // Still needed if the root goes away before its load completes, since OnGameDatasLoaded has
    // not unsubscribed yet.
    GameDatas::onLoadComplete.Remove(this, &ApplicationManager::OnGameDatasLoaded);
}

void ApplicationManager::OnSceneLoaded(const std::string&) {}
void ApplicationManager::OnSceneReady() {}

// ---- launch calendar ------------------------------------------------------------------------------

void ApplicationManager::CheckAppLaunchTimes() {
    const std::uint32_t now = NowUtc();
    GameDatas& d = *m_gameDatas;
    // 0 stands for "never recorded", so the first launch time is written once and then kept.
    if (d.firstApplicationLaunchTime() == 0) d.firstApplicationLaunchTime(now);
    s_utcLaunchTime = now;
    // From day 40 to day 41 the difference is 1 and the streak grows; to day 43 it is 3 and the
    // streak restarts at 1. A second launch on the same day gives 0 and leaves it alone.
    const int days = DayOfYear(now) - DayOfYear(d.lastApplicationLaunchTime());
    if (days == 1)
        d.consecutiveDaysLaunches(engine::SaturatingIncrement(d.consecutiveDaysLaunches()));
    else if (days >= 2)
        d.consecutiveDaysLaunches(1);
    // Stays 0 when no quit was ever recorded; subtracting a quit time of 0 would give the whole
    // time since 1970.
    s_timeSinceLastAppQuit = 0;
    if (d.lastApplicationQuitTime() != 0)
        s_timeSinceLastAppQuit =
            static_cast<std::int64_t>(now) - static_cast<std::int64_t>(d.lastApplicationQuitTime());
    s_utcInitialized = true;
}

void ApplicationManager::CheckAppFocusTimes() {
    const std::uint32_t now = NowUtc();
    m_gameDatas->lastApplicationLaunchTime(now);
    // Both sides are widened to signed 64 bits first, so a clock set back gives a small negative
    // number: 100 - 160 is -60, not a wrapped value.
    s_timeSinceLastAppQuit =
        static_cast<std::int64_t>(now) - static_cast<std::int64_t>(m_gameDatas->lastApplicationQuitTime());
}

void ApplicationManager::SetupOffineEarningValues() {
    // Without a launch time utcTime() counts from 0, and saving that would overwrite the real quit
    // time.
    if (!s_utcInitialized) return;
    // Queried as the notification delay would be; no notification is scheduled on the desktop.
    GetWorld().GetPlatform().GetRemoteSettings().GetInt("OfflineEarningNotificationTime", 48);
    // Takes launch time plus elapsed time, not the platform clock, so clock changes during the run
    // do not shift it.
    m_gameDatas->lastApplicationQuitTime(utcTime());
    m_gameDatas->SaveDatas();
}

} // namespace Tandor
