/*
 * Holds the player's record and settings between loading and saving, and answers skin questions
 * that need both the record and the catalogue. Setters change the data in memory and mark it
 * dirty; SaveDatas then hands the encoded record to a background writer. The settings are stored
 * only when CollectSaves finds that the record was written, or at once when no record is to be
 * written. Since outcomes arrive later, SaveDatas, CollectSaves or Flush has to run again after a
 * save to learn of it.
 */
#include "game/app/GameDatas.h"

#include "game/app/MathHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/FileOperations.h"

#include <algorithm>

namespace Tandor {

// The writer's condition reads the member, not the parameter, which has been moved from by then;
// this relies on m_dataDirectory being declared before m_writer.
GameDatas::GameDatas(std::filesystem::path dataDirectory, engine::PreferenceStore& preferences,
                     std::shared_ptr<const GameAssets> assets, std::shared_ptr<const GameConfig> config)
    : m_dataDirectory(std::move(dataDirectory)), m_preferences(preferences), m_assets(std::move(assets)),
      m_config(std::move(config)),
      m_writer(m_dataDirectory.empty() ? nullptr : std::make_unique<engine::BackgroundFileWriter>()) {}

GameDatas::~GameDatas() {
    // Letting the writer finish is not enough, as the settings are stored while collecting.
    // Changes not yet passed to SaveDatas are not written here.
    Flush();
}

void GameDatas::LoadDatas() {
    // Listeners of onLoadComplete may read the settings, so these are loaded before the callback
    // can raise it.
    m_playerPrefDatas = PlayerPrefDatas::LoadDatas(m_preferences);
    SavedDatas::LoadCloudDatas(
        [this](std::optional<SavedDatas> cloud) { OnCloudDatasLoaded(std::move(cloud)); });
}

void GameDatas::OnCloudDatasLoaded(std::optional<SavedDatas> cloud) {
    const std::size_t common = m_assets->commonSkins.size(), rare = m_assets->rareSkins.size(),
                      epic = m_assets->epicSkins.size();
    if (cloud) {
        // A cloud record wins over the local file and, given a directory, is also saved there.
        m_savedDatas = std::move(*cloud);
        if (!m_dataDirectory.empty()) SavedDatas::SaveDatas(m_savedDatas, m_dataDirectory);
    } else if (m_dataDirectory.empty()) {
        // No directory means no files (as for the preference store): "product.sav" would land in the
        // working directory and be read by the next run started there.
        m_savedDatas = SavedDatas{};
        m_savedDatas.UpdateSaveDatas(common, rare, epic);
    } else {
        SavedDatas::Loaded loaded =
            SavedDatas::Load(m_dataDirectory, common, rare, epic, engine::FileOperations());
        m_savedDatas = std::move(loaded.datas);
        m_keepOff = loaded.keepOff;
        // A write that failed during loading opens the run of failures, so CollectSaves does not
        // log the next one.
        m_saveFailed = loaded.writeFailed;
    }
    onLoadComplete();
}

void GameDatas::SaveDatas() {
    // Comes before the dirty check: an earlier write that failed marks the data dirty again, and
    // this call then retries it.
    CollectSaves();
    if (!m_dirty) return;
    // The settings follow the record once it is on disk, as one save.
    if (m_writer && !m_keepOff)
        m_writer->Write(SavedDatas::Path(m_dataDirectory), SavedDatas::Encode(m_savedDatas));
    else
        m_playerPrefDatas.SaveDatas(m_preferences);
    // Cleared while the write may still be pending; CollectSaves sets it again if that write
    // fails.
    m_dirty = false;
}

void GameDatas::CollectSaves() {
    if (!m_writer) return;
    while (const auto outcome = m_writer->TakeOutcome()) {
        if (outcome->written) {
            // Only the failure mark is cleared. The data may have changed since this write was
            // asked for, so the dirty mark has to stay.
            m_saveFailed = false;
            // Stores the settings as they are now, which can be newer than at the SaveDatas call.
            m_playerPrefDatas.SaveDatas(m_preferences);
            continue;
        }
        // Said once per run of failures; dirty again, so that the next save tries again.
        if (!m_saveFailed) engine::Log::Error("cannot save the player's progress: " + outcome->error);
        m_saveFailed = true;
        m_dirty = true;
    }
}

void GameDatas::Flush() {
    // Waiting first means the outcomes of all requested writes are there to collect.
    if (m_writer) m_writer->Flush();
    CollectSaves();
}

void GameDatas::level(std::int32_t value) {
    m_savedDatas.level = std::clamp(value, 0, kLastLevel);
    m_dirty = true;
}

std::int32_t GameDatas::level() const {
    // Clamped again on reading because loading replaces the whole record without going through the
    // setter.
    return std::clamp(m_savedDatas.level, 0, kLastLevel);
}

void GameDatas::chestRoomProgressionStep(std::int32_t value) {
    m_savedDatas.chestRoomProgressionStep = std::clamp(value, 0, kLastStep);
    m_dirty = true;
}

std::int32_t GameDatas::chestRoomProgressionStep() const {
    return std::clamp(m_savedDatas.chestRoomProgressionStep, 0, kLastStep);
}

void GameDatas::LoadSettings() {
    // Passing each value through its own setter clamps a stored volume, so 1.5 becomes 1, and
    // sends it to the mixer.
    isSoundActive(isSoundActive());
    musicVolume(musicVolume());
    sfxVolume(sfxVolume());
    // Undoes the marks the setters just made. It also drops any earlier mark, so unsaved changes
    // should be saved before this call.
    m_dirty = false;
}

void GameDatas::SetMixerLevel(const char* parameter, float decibels) const {
    if (m_assets->audioMixer) m_assets->audioMixer->SetFloat(parameter, decibels);
}

void GameDatas::isSoundActive(bool value) {
    m_playerPrefDatas.soundActive = value;
    m_dirty = true;
    SetMixerLevel("Master", value ? 0.f : -80.f);
}

void GameDatas::musicVolume(float value) {
    value = std::clamp(value, 0.f, 1.f);
    m_playerPrefDatas.musicVolume = value;
    m_dirty = true;
    // Linear in decibels, not in amplitude: 0.5 gives -40 dB.
    SetMixerLevel("Music", value * 80.f - 80.f);
}

void GameDatas::sfxVolume(float value) {
    value = std::clamp(value, 0.f, 1.f);
    m_playerPrefDatas.sfxVolume = value;
    m_dirty = true;
    SetMixerLevel("Sfx", value * 80.f - 80.f);
}

void GameDatas::isVibrationActive(bool value) {
    m_playerPrefDatas.vibrationActive = value;
    m_dirty = true;
}

void GameDatas::enableOENotifications(bool value) {
    m_playerPrefDatas.enableOENotifications = value;
    m_dirty = true;
}

std::vector<bool>* GameDatas::StateList(int type) {
    // as_const selects the const overload; without it this function would call itself. Casting
    // const away is valid because the object is not const here.
    return const_cast<std::vector<bool>*>(std::as_const(*this).StateList(type));
}

// The result points into m_savedDatas, or is null for an unknown type, which callers taking a type
// from outside must check.
const std::vector<bool>* GameDatas::StateList(int type) const {
    switch (type) {
    case 0:
        return &m_savedDatas.commonSkinsState;
    case 1:
        return &m_savedDatas.rareSkinsState;
    case 2:
        return &m_savedDatas.epicSkinsState;
    default:
        return nullptr;
    }
}

int GameDatas::getUnlockedSkinCount(int type) const {
    const auto* states = StateList(type);
    return states ? static_cast<int>(std::count(states->begin(), states->end(), true)) : 0;
}

bool GameDatas::IsSkinUnlocked(int type, int id) const {
    const auto* states = StateList(type);
    return states && id >= 0 && static_cast<std::size_t>(id) < states->size() && (*states)[id];
}

bool GameDatas::UnlockSkin(int type, int id) {
    auto* states = StateList(type);
    // A skin that is already owned still gives true; false means that the type or id does not
    // exist.
    if (!states || id < 0 || static_cast<std::size_t>(id) >= states->size()) return false;
    (*states)[id] = true;
    m_dirty = true;
    return true;
}

std::shared_ptr<Skin> GameDatas::GetRandomAvailableSkin(int type) const {
    const auto* states = StateList(type);
    const auto* skins = m_assets->SkinsOfType(type);
    if (!states || !skins) return nullptr;
    std::vector<std::shared_ptr<Skin>> candidates;
    // A state list longer than the catalogue (an older, bigger catalogue) names no skin there.
    for (std::size_t id = 0; id < states->size() && id < skins->size(); ++id)
        if (!(*states)[id]) candidates.push_back((*skins)[id]);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
}

int GameDatas::GetSkinId(int type, const std::shared_ptr<Skin>& skin) const {
    const auto* states = StateList(type);
    const auto* skins = m_assets->SkinsOfType(type);
    if (!states || !skins) return 0;
    for (std::size_t id = 0; id < states->size(); ++id)
        if (id < skins->size() && (*skins)[id] == skin) return static_cast<int>(id);
    // Not found gives one past the last id, which IsSkinUnlocked reads as locked and UnlockSkin
    // refuses. An unknown type gives 0 instead, the same as the first skin.
    return static_cast<int>(states->size());
}

std::shared_ptr<Skin> GameDatas::GetRandomUnlockedSkin() const {
    const auto& frequencies = m_config->game;
    std::vector<int> weights;
    std::vector<std::shared_ptr<Skin>> skins;
    for (int type = 0; type <= 2; ++type) {
        // Dereferenced unchecked, as types 0 to 2 each have a state list.
        const auto& states = *StateList(type);
        const auto& catalogue = *m_assets->SkinsOfType(type);
        for (std::size_t id = 0; id < states.size() && id < catalogue.size(); ++id) {
            if (!states[id]) continue;
            // The weight counts per skin, not per rarity: with the defaults, owning the first
            // common skin and one epic gives 200 and 10, so the epic comes up 10 times in 210.
            const int weight = type == 0   ? (id == 0 ? frequencies.basicSkinClientFrequency
                                                      : frequencies.commonSkinClientFrequency)
                               : type == 1 ? frequencies.rareSkinClientFrequency
                                           : frequencies.epicSkinClientFrequency;
            // Both lists grow together, so the index drawn from the weights also names the skin.
            weights.push_back(weight);
            skins.push_back(catalogue[id]);
        }
    }
    if (skins.empty()) return nullptr; // no catalogue at all; the first common skin is otherwise always owned
    return skins[static_cast<std::size_t>(Helpers::MathHelper::GetRandomWeighted(weights))];
}

} // namespace Tandor
