#pragma once
// Everything the game remembers about the player: the saved record (progress, wallet, skins) in
// the save file and the settings in the preference store. Every change goes through a setter that
// marks the data dirty; SaveDatas() writes only dirty data.

#include "engine/audio/AudioMixer.h"
#include "engine/core/Event.h"
#include "engine/platform/BackgroundFileWriter.h"
#include "engine/platform/PreferenceStore.h"
#include "game/app/GameConfig.h"
#include "game/app/PlayerPrefDatas.h"
#include "game/app/SavedDatas.h"
#include "game/gameplay/GameAssets.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

namespace Tandor {

class GameDatas {
public:
    using SavedDatas = Tandor::SavedDatas;
    using PlayerPrefDatas = Tandor::PlayerPrefDatas;

    // Both records start at their defaults, so the holder is usable before loading. The data
    // directory and the store are where LoadDatas and SaveDatas read and write; with an empty
    // directory the saved record lives in memory only.
    GameDatas(std::filesystem::path dataDirectory, engine::PreferenceStore& preferences,
              std::shared_ptr<const GameAssets> assets, std::shared_ptr<const GameConfig> config);
    ~GameDatas(); // waits for the last write

    static inline engine::Event<> onLoadComplete; // raised once per run, inside LoadDatas()

    bool dirty() const { return m_dirty; }
    void dirty(bool value) { m_dirty = value; }

    void LoadDatas(); // preferences, then the saved record; raises onLoadComplete before returning
    void OnCloudDatasLoaded(std::optional<SavedDatas> cloud);
    // Writes both records when dirty; a failed write keeps the data dirty and is logged once until a
    // save succeeds. A save file that was not ours to read is never written. The save file is
    // written off the calling thread: a failure is known (and the data dirty again) once its outcome
    // is collected, by CollectSaves, Flush or the next SaveDatas.
    void SaveDatas();
    void CollectSaves(); // takes the outcomes of the finished writes; never waits
    void Flush();        // waits for every write asked for, then collects
    bool saveFailed() const { return m_saveFailed; } // the last collected write failed
    void LoadSettings(); // pushes the sound and volume settings to the mixer, then clears dirty

    const SavedDatas& Saved() const { return m_savedDatas; }
    const PlayerPrefDatas& Preferences() const { return m_playerPrefDatas; }

    // Settings.
    bool isSoundActive() const { return m_playerPrefDatas.soundActive; }
    void isSoundActive(bool value); // "Master" 0 dB or -80 dB
    float musicVolume() const { return m_playerPrefDatas.musicVolume; }
    void musicVolume(float value); // clamped to 0..1; "Music" = value x 80 - 80 dB
    float sfxVolume() const { return m_playerPrefDatas.sfxVolume; }
    void sfxVolume(float value); // clamped to 0..1; "Sfx" = value x 80 - 80 dB
    bool isVibrationActive() const { return m_playerPrefDatas.vibrationActive; }
    void isVibrationActive(bool value);
    bool enableOENotifications() const { return m_playerPrefDatas.enableOENotifications; }
    void enableOENotifications(bool value);

    // Saved members: each setter stores and marks dirty, even when the value does not change.
#define TANDOR_SAVED_MEMBER(type, name)                                                                      \
    type name() const {                                                                                      \
        return m_savedDatas.name;                                                                            \
    }                                                                                                        \
    void name(type value) {                                                                                  \
        m_savedDatas.name = std::move(value);                                                                \
        m_dirty = true;                                                                                      \
    }
    TANDOR_SAVED_MEMBER(std::uint32_t, lastApplicationLaunchTime)
    TANDOR_SAVED_MEMBER(std::uint32_t, consecutiveDaysLaunches)
    TANDOR_SAVED_MEMBER(std::uint32_t, lastApplicationQuitTime)
    TANDOR_SAVED_MEMBER(std::uint32_t, firstApplicationLaunchTime)
    TANDOR_SAVED_MEMBER(std::uint32_t, sessionCount)
    TANDOR_SAVED_MEMBER(std::uint32_t, lifetimeCollect)
    TANDOR_SAVED_MEMBER(std::int32_t, rateboxShown)
    TANDOR_SAVED_MEMBER(std::uint64_t, coins)
    TANDOR_SAVED_MEMBER(std::uint64_t, oldCoins)
    TANDOR_SAVED_MEMBER(boost::multiprecision::cpp_int, diamonds)
    TANDOR_SAVED_MEMBER(boost::multiprecision::cpp_int, xp)
    TANDOR_SAVED_MEMBER(bool, haveGotFirstChestSkin)
    TANDOR_SAVED_MEMBER(bool, triedFreeMode)
    TANDOR_SAVED_MEMBER(bool, haveCompleteTutorial)
    TANDOR_SAVED_MEMBER(std::int32_t, selectedSkinId)
    TANDOR_SAVED_MEMBER(std::int32_t, selectedSkinType)
#undef TANDOR_SAVED_MEMBER
    // These two are counted up with a plain + 1 and shown plus one: each stays in 0..max - 1 (a
    // negative saved value reads as 0), so neither sum can overflow.
    static constexpr std::int32_t kLastLevel = std::numeric_limits<std::int32_t>::max() - 1;
    static constexpr std::int32_t kLastStep = std::numeric_limits<std::int32_t>::max() - 1;
    std::int32_t level() const;
    void level(std::int32_t value);
    std::int32_t chestRoomProgressionStep() const;
    void chestRoomProgressionStep(std::int32_t value);

    // Skin collection; a type is a rarity value (0 common, 1 rare, 2 epic), an id an index.
    int getUnlockedSkinCount(int type) const;
    bool IsSkinUnlocked(int type, int id) const;
    bool UnlockSkin(int type, int id);                            // marks dirty; the caller saves
    std::shared_ptr<Skin> GetRandomAvailableSkin(int type) const; // a locked skin, or none
    int GetSkinId(int type, const std::shared_ptr<Skin>& skin) const;
    std::shared_ptr<Skin> GetRandomUnlockedSkin() const; // an owned skin, weighted by rarity

private:
    std::vector<bool>* StateList(int type);
    const std::vector<bool>* StateList(int type) const;
    void SetMixerLevel(const char* parameter, float decibels) const;

    std::filesystem::path m_dataDirectory;
    engine::PreferenceStore& m_preferences;
    std::shared_ptr<const GameAssets> m_assets;
    std::shared_ptr<const GameConfig> m_config;
    SavedDatas m_savedDatas;
    PlayerPrefDatas m_playerPrefDatas;
    bool m_dirty = false;
    bool m_keepOff = false;    // the save file was not ours to read
    bool m_saveFailed = false; // the last save failed, and said so
    // Only with a data directory; last, so that it finishes its writes while the rest still exists.
    std::unique_ptr<engine::BackgroundFileWriter> m_writer;
};

} // namespace Tandor
