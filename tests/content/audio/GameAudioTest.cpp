// The game's settings reach what is heard: the application root's mixer drives the world's mix.
#include "content/audio/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "support/content/RootWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Plays clips in a stepped world and measures the loudest absolute sample of the frame's mix.
// Settings changed on the player data pass through the root's mixer into that mix, so a step is
// needed between a change and its measurement. An empty mix has a peak of 0.
float Peak(std::span<const float> mix) {
    float peak = 0;
    for (const float value : mix)
        peak = std::max(peak, std::abs(value));
    return peak;
}

TEST(GameAudioTest, TheSoundAndVolumeSettingsScaleWhatIsHeard) {
    testing_support::RootOnlyWorld w;
    w.Step(3); // the data and the settings are loaded
    engine::AudioSystem& audio = engine::AudioSystem::Of(*w.world);
    ASSERT_EQ(audio.Mixer(), w.Root().m_gameAssets->audioMixer.get());

    // A constant 0.5 makes the peak the same wherever the frame falls in the clip.
    auto clip = std::make_shared<const engine::AudioClip>(std::vector<float>(4800, 0.5f), 1, 48000);
    auto& source = w.Create("Speaker").AddComponent<engine::AudioSource>(
        engine::AudioSource::Definition{.clip = clip, .loop = true});
    source.Play();
    struct Case {
        const char* name;
        bool sound;
        float sfx;
        float peak;
    };
    // A gain of -40 dB is 10^(-40/20) = 0.01, so the 0.5 signal peaks at 0.005.
    for (const Case c : {Case{"full", true, 1, 0.5f}, Case{"sound off", false, 1, 0},
                         Case{"sfx at half: -40 dB", true, 0.5f, 0.005f}, Case{"sfx at 0", true, 0, 0}}) {
        SCOPED_TRACE(c.name);
        w.Datas().isSoundActive(c.sound);
        w.Datas().sfxVolume(c.sfx);
        w.Step();
        EXPECT_NEAR(Peak(audio.FrameMix()), c.peak, 1e-6f);
    }
    // Muting scales the output only; the source keeps running and is heard again when the sound
    // returns.
    EXPECT_TRUE(source.IsPlaying());
}

TEST(GameAudioTest, TheClickPlaysThroughTheGameMixerAndEnds) {
    testing_support::RootOnlyWorld w;
    w.Step(3);
    auto& source = w.Create("Click").AddComponent<engine::AudioSource>(
        engine::AudioSource::Definition{.clip = content::MakeClickSound()});
    source.Play();
    w.Step();
    const float peak = Peak(engine::AudioSystem::Of(*w.world).FrameMix());
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.f);
    w.Step(9); // 1/6 s: longer than any click
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
