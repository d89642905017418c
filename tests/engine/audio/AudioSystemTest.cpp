// The mix: each source scaled by its volume, its group's level and "Master", summed and kept in
// range; channels, sample rates and muted sources all keep their timing.
#include "AudioWorld.h"
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::AudioSource;
using testing_support::AudioWorld;
using testing_support::ConstantClip;
using testing_support::RampClip;

namespace {

// Renders short stretches of sound and compares the samples with values worked out by hand. A
// source's gain is its clamped volume times its group's level times the master's, with decibels
// turned into factors first; the sources are then summed and the sum is limited to -1 to 1. The
// mixer's levels and the audio world last for a whole test, so the table tests set all levels
// again and let or make their sources end before the next case.
constexpr float kTolerance = 1e-5f;
const float kHalfDb = 20.f * std::log10(0.5f); // about -6.02 dB

class AudioSystemTest : public testing::Test {
protected:
    // The body runs after all members are built, so the mixer, though declared last, is ready to
    // be handed over.
    AudioSystemTest() { a.audio.SetMixer(mixer); }

    AudioWorld a;
    std::shared_ptr<engine::AudioMixer> mixer =
        std::make_shared<engine::AudioMixer>(std::vector<std::string>{"Master", "Music", "Sfx"});
};

TEST_F(AudioSystemTest, GainIsVolumeTimesGroupTimesMaster) {
    struct Case {
        const char* name;
        float master, music, sfx; // dB
        const char* group;
        float volume;
        float expected; // of a clip at 0.5
    };
    // Decibels become 10^(dB / 20): -20 dB is 0.1, so 0.5 falls to 0.05. "levels multiply" halves
    // 0.5 three times, to 0.0625. At -80 dB that formula would still leave 0.00005, more than the
    // tolerance, so the muted cases require true silence.
    const Case cases[] = {
        {"all at 0 dB", 0, 0, 0, "Sfx", 1, 0.5f},
        {"half volume", 0, 0, 0, "Sfx", 0.5f, 0.25f},
        {"volume above 1 is clamped", 0, 0, 0, "Sfx", 3, 0.5f},
        {"negative volume is silent", 0, 0, 0, "Sfx", -1, 0},
        {"sfx at -6 dB", 0, 0, kHalfDb, "Sfx", 1, 0.25f},
        {"master at -20 dB", -20, 0, 0, "Sfx", 1, 0.05f},
        {"levels multiply", kHalfDb, 0, kHalfDb, "Sfx", 0.5f, 0.0625f},
        {"master muted at -80 dB", -80, 0, 0, "Sfx", 1, 0},
        {"master muted on music", -80, 0, 0, "Music", 1, 0},
        {"sfx slider at 0", 0, 0, -80, "Sfx", 1, 0},
        {"music is not scaled by sfx", 0, kHalfDb, -80, "Music", 1, 0.25f},
        {"sfx is not scaled by music", 0, -80, 0, "Sfx", 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three levels are set in each case, because the mixer keeps the values of the case
        // before.
        mixer->SetFloat("Master", c.master);
        mixer->SetFloat("Music", c.music);
        mixer->SetFloat("Sfx", c.sfx);
        AudioSource& source =
            a.AddSource({.clip = ConstantClip(0.5f, 256), .volume = c.volume, .mixerGroup = c.group});
        source.Play();
        const std::vector<float> out = a.Render(64);
        for (const float value : out)
            ASSERT_NEAR(value, c.expected, kTolerance);
        // Only 64 of the 256 frames were rendered; without this the rest would sound in the next
        // case.
        source.Stop();
    }
}

TEST_F(AudioSystemTest, WithoutAMixerEveryLevelIsZeroDecibels) {
    a.audio.SetMixer(nullptr);
    a.AddSource({.clip = ConstantClip(0.5f, 16), .volume = 0.5f, .mixerGroup = "Music"}).Play();
    for (const float value : a.Render(16))
        EXPECT_NEAR(value, 0.25f, kTolerance);
}

TEST_F(AudioSystemTest, AGroupTheMixerLacksPlaysAtMasterAndIsReportedOnce) {
    // The unknown group adds no scaling of its own, so 0.5 at half master gives 0.25.
    mixer->SetFloat("Master", kHalfDb);
    a.AddSource({.clip = ConstantClip(0.5f, 1000), .mixerGroup = "Voice"}).Play();
    for (int i = 0; i < 3; ++i)
        for (const float value : a.Render(100))
            ASSERT_NEAR(value, 0.25f, kTolerance);
    // Three renders met the missing group, yet only the first may log it; otherwise a wrong name
    // would fill the log frame after frame.
    ASSERT_EQ(a.logged.size(), 1u);
    EXPECT_NE(a.logged[0].find("\"Voice\""), std::string::npos) << a.logged[0];
}

TEST_F(AudioSystemTest, SourcesAddUpAndTheSumStaysInRange) {
    struct Case {
        float first, second, expected;
    };
    // 0.8 + 0.8 = 1.6 is held at 1 and -1.4 at -1, while 0.9 - 0.4 shows that the sum is limited
    // and not the single sources.
    for (const Case c : {Case{0.25f, 0.5f, 0.75f}, Case{0.8f, 0.8f, 1.f}, Case{-0.7f, -0.7f, -1.f},
                         Case{0.9f, -0.4f, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.second));
        AudioSource& one = a.AddSource({.clip = ConstantClip(c.first, 32)});
        AudioSource& two = a.AddSource({.clip = ConstantClip(c.second, 32)});
        one.Play();
        two.Play();
        for (const float value : a.Render(32))
            ASSERT_NEAR(value, c.expected, kTolerance);
        // The render is as long as the clips, so both voices have ended and the next case starts
        // from silence.
        EXPECT_EQ(a.audio.PlayingCount(), 0u);
    }
}

TEST_F(AudioSystemTest, MonoFeedsBothChannelsAndStereoKeepsThemApart) {
    auto stereo =
        std::make_shared<const engine::AudioClip>(std::vector<float>{0.1f, -0.2f, 0.3f, -0.4f}, 2, 48000);
    a.AddSource({.clip = stereo}).Play();
    // Compared exactly, not within a tolerance: at full volume and 0 dB the samples pass through
    // unchanged. The third frame lies past the clip's end.
    EXPECT_EQ(a.Render(3), (std::vector<float>{0.1f, -0.2f, 0.3f, -0.4f, 0, 0}));
    // The stereo clip has ended by now, so this render holds the mono ramp alone.
    a.AddSource({.clip = RampClip(2)}).Play();
    EXPECT_EQ(a.Render(2), (std::vector<float>{0.001f, 0.001f, 0.002f, 0.002f}));
}

TEST_F(AudioSystemTest, AClipAtAnotherRateIsResampledAndKeepsItsLength) {
    // Two frames at 24 kHz: four output frames, halfway values between them, the last towards silence.
    auto source = &a.AddSource({.clip = RampClip(2, 24000)});
    source->Play();
    const std::vector<float> out = a.Render(6);
    // Each output frame moves half a source frame: positions 0, 0.5, 1 and 1.5. The last lies
    // between 0.002 and the silence after the clip, hence 0.001.
    const float expected[] = {0.001f, 0.0015f, 0.002f, 0.001f, 0, 0};
    for (std::size_t f = 0; f < 6; ++f)
        EXPECT_NEAR(out[f * 2], expected[f], kTolerance) << "frame " << f;
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSystemTest, AMutedSourceKeepsTimeAndIsHeardWhereItIsOnceUnmuted) {
    AudioSource& source = a.AddSource({.clip = RampClip(1000)});
    source.Play();
    mixer->SetFloat("Master", -80);
    a.Render(400);
    EXPECT_TRUE(source.IsPlaying());
    mixer->SetFloat("Master", 0);
    EXPECT_NEAR(a.Render(1)[0], 0.401f, kTolerance) << "frame 400 follows the 400 muted ones";
    mixer->SetFloat("Master", -80);
    // 400 + 1 + 599 = 1000 frames, exactly the clip's length, of which only one was audible.
    a.Render(599);
    EXPECT_FALSE(source.IsPlaying()) << "a muted clip still ends after its length";
}

TEST_F(AudioSystemTest, EachWorldFrameMixesItsUnscaledTime) {
    a.world.GetTime().timeScale = 0;                                       // a paused game still clicks
    AudioSource& source = a.AddSource({.clip = ConstantClip(0.5f, 4800)}); // 0.1 s
    source.Play();
    a.w.Step();
    // The world's step fills this buffer itself, with no call to Render: 48000 / 60 = 800 frames
    // of two channels.
    ASSERT_EQ(a.audio.FrameMix().size(), 800u * engine::AudioSystem::kChannels); // 1/60 s at 48 kHz
    for (const float value : a.audio.FrameMix())
        ASSERT_NEAR(value, 0.5f, kTolerance);
    a.w.Step(4);
    EXPECT_TRUE(source.IsPlaying()) << "5/60 s into a 0.1 s clip";
    // The sixth step takes the last 800 of the 4800 frames. It still sounds to its end, so silence
    // is looked for one step later.
    a.w.Step();
    EXPECT_FALSE(source.IsPlaying()) << "6/60 s is the clip's length";
    a.w.Step();
    for (const float value : a.audio.FrameMix())
        ASSERT_EQ(value, 0.f);
}

} // namespace
