#pragma once
// The application root: the one object that lives for the whole run. It chooses the display culture,
// loads the player data at its first frame, runs the start-up sequence, saves a second after each
// change and at once when the application pauses or quits, keeps the launch calendar, and carries
// the wallet. Everything application-wide is reached through its static members.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/Culture.h"
#include "engine/services/RatePrompt.h"
#include "game/app/GameConfig.h"
#include "game/app/GameDatas.h"
#include "game/gameplay/GameAssets.h"
#include "game/ui/ASceneManager.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Tandor {

class ApplicationManager : public engine::Component {
public:
    // Scene references, set by the content.
    std::shared_ptr<GameConfig> m_gameConfig;
    std::shared_ptr<GameAssets> m_gameAssets;
    std::shared_ptr<GameDatas> m_gameDatas;
    engine::Ref<engine::RatePrompt> m_ratePrompt;

    static ApplicationManager* singleton() { return s_singleton.Get(); }
    static bool isInitialized() { return singleton() != nullptr; }
    static GameDatas& datas() { return *singleton()->m_gameDatas; }
    static GameConfig& config() { return *singleton()->m_gameConfig; }
    static GameAssets& assets() { return *singleton()->m_gameAssets; }
    static Scene::ASceneManager* currentSceneManager() { return s_currentSceneManager.Get(); }
    static void currentSceneManager(Scene::ASceneManager* manager) { s_currentSceneManager = manager; }
    static const engine::Culture& currentCulture(); // English until CheckCulture chose one
    static bool networkReachable();
    static const std::string& applicationVersion() { return config().application.version; }
    static std::string currentScene();
    static bool rewardedVideoAvailable(); // the provider's last answer; false without a root

    static inline engine::Event<std::uint64_t, std::uint64_t> onCoinsChange; // old, new balance
    static inline engine::Event<> onDiamondsChange;
    // Raised from the root's frame whenever the platform's ad provider changes its answer.
    static inline engine::Event<bool> onRewardedVideoAvailabilityChange;
    static inline engine::Event<bool> onNetworkReachabilityChange;
    static inline engine::Event<> onUTCTimeUpdated;

    static void SaveGameDatas(); // a save one second after the last request
    static void LoadScene(Scene::ASceneManager::Scene scene);
    static void LoadScene(const std::string& sceneName);
    static void MuteSound();
    static void UnMuteSound();
    static void Quit();
    static void SetCurrentSceneManager(Scene::ASceneManager* current) { currentSceneManager(current); }
    static void CheckCulture();

    // Wallet.
    static void AddCoins(std::uint64_t value);    // saturates at the largest balance
    static void RemoveCoins(std::uint64_t value); // callers make sure the balance covers it
    static void AddDiamonds(const boost::multiprecision::cpp_int& value);
    static void RemoveDiamonds(const boost::multiprecision::cpp_int& value);

    // Launch calendar, in whole UTC seconds.
    static bool utcInitialized() { return s_utcInitialized; }
    static std::uint32_t utcLaunchTime() { return s_utcLaunchTime; }
    static std::int64_t timeSinceLastAppQuit() { return s_timeSinceLastAppQuit; } // seconds, may be negative
    static std::uint32_t utcTime(); // utcLaunchTime plus the whole real seconds since start
    static float timeBeforeSave() { return m_timeBeforeSave; }

    void LoadDatas();
    void OnGameDatasLoaded();
    void CheckAppLaunchTimes();
    void CheckAppFocusTimes();
    void SetupOffineEarningValues();
    void OnSceneLoaded(const std::string& sceneName);
    void OnSceneReady();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Load(); // the start-up sequence, run to its end in the frame it starts
    static std::uint32_t NowUtc();
    void FollowRewardedVideoAvailability();

    static inline engine::Ref<ApplicationManager> s_singleton;
    static inline engine::Ref<Scene::ASceneManager> s_currentSceneManager;
    static inline const engine::Culture* s_currentCulture = nullptr;
    static inline float m_timeBeforeSave = 0;
    static inline bool s_utcInitialized = false;
    static inline std::uint32_t s_utcLaunchTime = 0;
    static inline std::int64_t s_timeSinceLastAppQuit = 0;
    bool m_registered = false; // this copy is the root (a duplicate destroys itself)
    bool m_rewardedVideoAvailable = false;
};

} // namespace Tandor
