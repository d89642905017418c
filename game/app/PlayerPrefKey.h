#pragma once
// The preference store's key names for the player's settings. Stored files rely on them: never rename.

namespace Tandor {

struct PlayerPrefKey {
    static constexpr const char* SoundActive = "muM46mbgv4674mblh353";
    static constexpr const char* VibrationActive = "kb457hfj343jbj3535l2";
    static constexpr const char* MusicVolume = "387649jvukg3563jv2gvhjkh";
    static constexpr const char* SfxVolume = "35ljnmh3546754jkbj078jh";
    static constexpr const char* EnableOENotifications = "mihsd5fg74df2gh1df5g7h";
    static constexpr const char* FirstTimeOEPopup = "sfg57d3g496z8edf32g1sdhs";
};

} // namespace Tandor
