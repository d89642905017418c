#pragma once
// The tuning record: five sections with their constructor defaults, authored with the content.

#include "engine/graphics/Gradient.h"
#include "engine/services/RemoteSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tandor {

class GameConfig {
public:
    struct ApplicationConfig {
        std::string version = "1.0";
        std::int32_t targetFrameRate = 60; // also sets the physics step
        std::int32_t splashScreenDuration = 0;
        bool enableRemoteSettings = false;
        bool enableAds = false;
        bool enableOfflineEarning = false;
        std::string amplitudeAPIKey;
    };

    struct AdsSettings {
        enum class Banner : std::int32_t { None = 0, Bottom = 1, Top = 2 };
        std::int32_t lifetimeCollectBeforeInterstitial = 1;
        float delayBetweenInterstitials = 0;
        float delayFirstInterstitial = 0;
        Banner banner = Banner::None;
        bool useSmartBanner = false;
        std::int32_t interstitialStartLevel = 2; // interstitials only past this saved level
        std::string interstitialTestAdUnit;
        std::string rewardedVideoTestAdUnit;
        bool isFirstInterstitial() const { return m_isFirstInterstitial; }
        void isFirstInterstitial(bool value) { m_isFirstInterstitial = value; }

    private:
        bool m_isFirstInterstitial = false;
    };

    struct GameSettings {
        std::int32_t baseXpToLevelUp = 1000;
        std::int32_t beardChance = 33;
        std::int32_t monochromeChance = 33;
        std::int32_t girlChance = 50;
        std::int32_t particlePerSquareMeter = 50;
        std::int32_t basicSkinClientFrequency = 200; // weight of the first common skin in a patient's draw
        std::int32_t commonSkinClientFrequency = 80;
        std::int32_t rareSkinClientFrequency = 30;
        std::int32_t epicSkinClientFrequency = 10;
        float newSkinMultiplier = 5.0f;
        float commonSkinMultiplier = 0;
        float rareSkinMultiplier = 0;
        float epicSkinMultiplier = 0;
        std::int32_t gumHitMoodLoss = 0; // mood each counted gum hit takes; 0: a hit is a reaction only
        bool resultScreens = false;      // a won level opens the result chain instead of the win popup
        bool notificationOffer = false;  // collected offline earnings ask about their notifications
    };

    struct ShopConfig {
        std::uint64_t baseCoinsWin = 5;
        std::uint64_t coinsWinPerStar = 50;
        std::uint64_t skinBasePrice = 130;
        std::uint64_t skinPriceGrowthMultiplier = 2;
        std::uint64_t skineMaxPrice = 2080;
        std::int32_t firstCommonSkinToUnlockID = 6;
        std::int32_t firstRareSkinToUnlockID = 4;
        std::int32_t firstEpicSkinToUnlockID = 5;
        std::int32_t maxChestRoomSteps = 4; // keys needed to open the chest room
        std::vector<std::int32_t> smallCoinsGain{5, 10, 15, 20, 25, 30, 35, 50};
        std::int32_t bigCoinsGain = 250;
    };

    struct UIConfig {
        engine::Gradient progressBarBackgroundGradient;
        engine::Gradient progressBarLineGradient;
    };

    ApplicationConfig application;
    AdsSettings ads;
    GameSettings game;
    ShopConfig shop;
    UIConfig ui;

    GameConfig() = default;
    GameConfig(const GameConfig& other); // a fresh copy, not hooked to any service
    GameConfig& operator=(const GameConfig&) = delete;
    ~GameConfig(); // the unload hook: drops the remote-settings subscription

    // Hooks OnRemoteSettingsUpdate to the service when remote settings are enabled.
    void Inititialize(engine::RemoteSettings& remoteSettings);
    void OnRemoteSettingsUpdate();
    // Coin price of a shop skin: base x growth^itemID in single precision, truncated, capped.
    std::uint64_t GetItemPrice(int itemID) const;

private:
    engine::RemoteSettings* m_remoteSettings = nullptr;
};

} // namespace Tandor
