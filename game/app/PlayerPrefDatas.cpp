/*
 * Moves the player's settings between a PlayerPrefDatas record and the preference store. Loading
 * starts from the member defaults and lets a stored key override its own member, so an empty store
 * yields the defaults. Saving writes each member under the key that loading reads, which makes a
 * save followed by a load give the same settings back.
 */
#include "game/app/PlayerPrefDatas.h"

#include "game/app/PlayerPrefKey.h"

#include <algorithm>

namespace Tandor {

namespace {
void ReadBool(const engine::PreferenceStore& store, const char* key, bool& member) {
    // Any stored integer other than 0 counts as true; without the key the default stays.
    if (store.HasKey(key)) member = store.GetInt(key, member ? 1 : 0) != 0;
}
// A volume outside 0..1 would reach the mixer as hundreds of decibels.
void ReadVolume(const engine::PreferenceStore& store, const char* key, float& member) {
    // A stored 1.7 loads as 1 and -0.2 as 0.
    if (store.HasKey(key)) member = std::clamp(store.GetFloat(key, member), 0.f, 1.f);
}
} // namespace

PlayerPrefDatas PlayerPrefDatas::LoadDatas(const engine::PreferenceStore& store) {
    PlayerPrefDatas datas;
    ReadBool(store, PlayerPrefKey::SoundActive, datas.soundActive);
    ReadBool(store, PlayerPrefKey::VibrationActive, datas.vibrationActive);
    ReadVolume(store, PlayerPrefKey::MusicVolume, datas.musicVolume);
    ReadVolume(store, PlayerPrefKey::SfxVolume, datas.sfxVolume);
    ReadBool(store, PlayerPrefKey::EnableOENotifications, datas.enableOENotifications);
    ReadBool(store, PlayerPrefKey::FirstTimeOEPopup, datas.firstTimeOEPopup);
    return datas;
}

void PlayerPrefDatas::SaveDatas(engine::PreferenceStore& store) const {
    store.SetInt(PlayerPrefKey::SoundActive, soundActive ? 1 : 0);
    store.SetInt(PlayerPrefKey::VibrationActive, vibrationActive ? 1 : 0);
    store.SetFloat(PlayerPrefKey::MusicVolume, musicVolume);
    store.SetFloat(PlayerPrefKey::SfxVolume, sfxVolume);
    store.SetInt(PlayerPrefKey::EnableOENotifications, enableOENotifications ? 1 : 0);
    store.SetInt(PlayerPrefKey::FirstTimeOEPopup, firstTimeOEPopup ? 1 : 0);
}

} // namespace Tandor
