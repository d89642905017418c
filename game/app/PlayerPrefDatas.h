#pragma once
// The player's settings, kept in the preference store under the keys of PlayerPrefKey.

#include "engine/platform/PreferenceStore.h"

namespace Tandor {

struct PlayerPrefDatas {
    bool soundActive = true;
    bool vibrationActive = true;
    float sfxVolume = 1;   // 0..1
    float musicVolume = 1; // 0..1
    bool enableOENotifications = false;
    bool firstTimeOEPopup = true;

    // The defaults, overwritten by every key the store holds (volumes clamped to 0..1).
    static PlayerPrefDatas LoadDatas(const engine::PreferenceStore& store);
    // Every member under its key: booleans as integers 1 or 0, volumes as floats.
    void SaveDatas(engine::PreferenceStore& store) const;
};

} // namespace Tandor
