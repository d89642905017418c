/*
 * Writes a preferences file by hand for each case, loads it through a PreferenceStore and compares
 * the flag and both volumes. Members a case leaves out show their defaults: sound on, volumes at
 * 1.
 */
#include "game/app/PlayerPrefDatas.h"

#include "game/app/PlayerPrefKey.h"
#include "support/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using Tandor::PlayerPrefDatas;
using Key = Tandor::PlayerPrefKey;

// Values a hand-edited or damaged preferences file may hold, read as the game reads them.
TEST(PlayerPrefDatasTest, StoredValuesAreMendedToWhatTheSettingsMean) {
    // 4294967296 is 2^32, whose low 32 bits are zero: cut to an int it would read as off. Volumes
    // are held to 0 to 1, so 5 gives 1 and -3 gives 0.
    const struct {
        const char* name;
        std::string json;
        bool soundActive;
        float musicVolume;
        float sfxVolume;
    } cases[] = {
        {"flag beyond int is still on", "{\"" + std::string(Key::SoundActive) + "\":4294967296}", true, 1.f,
         1.f},
        {"flag zero is off", "{\"" + std::string(Key::SoundActive) + "\":0}", false, 1.f, 1.f},
        {"volumes clamped",
         "{\"" + std::string(Key::MusicVolume) + "\":5,\"" + std::string(Key::SfxVolume) + "\":-3}", true,
         1.f, 0.f},
        {"volume beyond float", "{\"" + std::string(Key::MusicVolume) + "\":1e300}", true, 1.f, 1.f},
    };
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored.name);
        testing_support::TempDirectory temp;
        // The stream is a temporary, so the file is closed before the load reads it.
        std::ofstream(temp.Path() / "preferences.json") << stored.json;
        const PlayerPrefDatas datas =
            PlayerPrefDatas::LoadDatas(engine::PreferenceStore(temp.Path() / "preferences.json"));
        EXPECT_EQ(datas.soundActive, stored.soundActive);
        EXPECT_EQ(datas.musicVolume, stored.musicVolume);
        EXPECT_EQ(datas.sfxVolume, stored.sfxVolume);
    }
}

} // namespace
