#include "game/app/PlayerPrefDatas.h"

#include "game/app/PlayerPrefKey.h"

namespace Tandor {

namespace {
void ReadBool(const engine::PreferenceStore& store, const char* key, bool& member) {
    if (store.HasKey(key)) member = store.GetInt(key, member ? 1 : 0) != 0;
}
void ReadFloat(const engine::PreferenceStore& store, const char* key, float& member) {
    if (store.HasKey(key)) member = store.GetFloat(key, member);
}
} // namespace

PlayerPrefDatas PlayerPrefDatas::LoadDatas(const engine::PreferenceStore& store) {
    PlayerPrefDatas datas;
    ReadBool(store, PlayerPrefKey::SoundActive, datas.soundActive);
    ReadBool(store, PlayerPrefKey::VibrationActive, datas.vibrationActive);
    ReadFloat(store, PlayerPrefKey::MusicVolume, datas.musicVolume);
    ReadFloat(store, PlayerPrefKey::SfxVolume, datas.sfxVolume);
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
