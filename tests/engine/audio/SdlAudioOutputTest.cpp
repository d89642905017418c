// The SDL audio output: without a device it says so once (ALSA itself says nothing) and the game
// carries on silently on game time; with one, the queue never grows past its short bound, however
// fast frames come.
#include "engine/backends/sdl/SdlAudioOutput.h"
#include "AudioWorld.h"
#include "support/engine/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SdlAudioOutput;
using testing_support::AudioWorld;
using testing_support::ConstantClip;
using testing_support::ScopedEnvironment;

class SdlAudioOutputTest : public testing::Test {
protected:
    // Runs frames as the window backend does: the world's frame, then the output's pump.
    void RunFrames(SdlAudioOutput& output, int frames) {
        for (int i = 0; i < frames; ++i) {
            a.w.Step();
            output.Pump();
        }
    }

    ScopedEnvironment environment{"SDL_AUDIODRIVER"};
    AudioWorld a;
};

TEST_F(SdlAudioOutputTest, ALSAWithoutASoundCardPrintsNoLinesOfItsOwn) {
    ScopedEnvironment::Set("SDL_AUDIODRIVER", "alsa");
    testing::internal::CaptureStderr();
    {
        SdlAudioOutput output(a.world);
        RunFrames(output, 2);
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_LE(a.logged.size(), 1u) << "one line of our own at most";
}

TEST_F(SdlAudioOutputTest, WithoutADeviceItSaysSoOnceAndTheGameRunsSilently) {
    ScopedEnvironment::Set("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudioOutput output(a.world);
    EXPECT_FALSE(output.IsOpen());
    engine::AudioSource& source = a.AddSource({.clip = ConstantClip(0.5f, 4800)}); // 0.1 s
    source.Play();
    RunFrames(output, 5);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(output, 1);
    EXPECT_FALSE(source.IsPlaying()) << "playback follows game time with no device";
    EXPECT_EQ(output.QueuedFrames(), 0u);
    ASSERT_EQ(a.logged.size(), 1u);
    EXPECT_NE(a.logged[0].find("no audio"), std::string::npos) << a.logged[0];
}

TEST_F(SdlAudioOutputTest, TheQueueStaysShortWhenFramesComeFasterThanTheDevicePlays) {
    ScopedEnvironment::Set("SDL_AUDIODRIVER", "dummy");
    SdlAudioOutput output(a.world);
    if (!output.IsOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    a.AddSource({.clip = ConstantClip(0.5f, 480), .loop = true}).Play();
    for (int i = 0; i < 120; ++i) { // two seconds of game time in a moment
        RunFrames(output, 1);
        ASSERT_LE(output.QueuedFrames(), SdlAudioOutput::kMaxQueuedFrames) << "frame " << i;
    }
    EXPECT_TRUE(a.logged.empty()) << a.logged.front();
}

} // namespace
