// A clip knows its frames and length; a clip of an impossible shape is empty and says why.
#include "AudioWorld.h"
#include "support/engine/ExpectedLogErrors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds clips from plain sample vectors and checks what their shape yields: frames are samples
// divided by channels, and seconds are frames divided by the rate. A shape that cannot be played
// must leave no frames and log one line, while a partial last frame costs only that frame.
TEST(AudioClipTest, FramesAndLengthFollowChannelsAndRate) {
    struct Case {
        std::size_t samples;
        int channels, rate;
        std::size_t frames;
        float seconds;
    };
    for (const Case c : {Case{48000, 1, 48000, 48000, 1.f}, Case{48000, 2, 48000, 24000, 0.5f},
                         Case{22050, 1, 44100, 22050, 0.5f}, Case{0, 1, 48000, 0, 0.f}}) {
        const engine::AudioClip clip(std::vector<float>(c.samples, 0.f), c.channels, c.rate);
        EXPECT_EQ(clip.FrameCount(), c.frames) << c.samples << " samples, " << c.channels << " channel(s)";
        EXPECT_FLOAT_EQ(clip.Length(), c.seconds);
    }
}

TEST(AudioClipTest, AnImpossibleShapeGivesAnEmptyClipAndAnError) {
    struct Case {
        std::size_t samples;
        int channels, rate;
        std::size_t frames;
        const char* error;
    };
    // 99 samples divide evenly by 3, so that case is refused for its channel count alone. 101
    // samples in stereo keep 50 whole frames and drop the odd sample.
    for (const Case c :
         {Case{100, 0, 48000, 0, "not 0 channel(s) at 48000 Hz"},
          Case{99, 3, 48000, 0, "not 3 channel(s) at 48000 Hz"},
          Case{100, 1, 0, 0, "not 1 channel(s) at 0 Hz"}, Case{100, 2, -1, 0, "not 2 channel(s) at -1 Hz"},
          Case{101, 2, 48000, 50, "partial frame"}}) {
        testing_support::AudioWorld a;
        testing_support::ExpectedLogErrors expected{c.error};
        const engine::AudioClip clip(std::vector<float>(c.samples, 0.25f), c.channels, c.rate);
        EXPECT_EQ(clip.FrameCount(), c.frames) << c.channels << " channel(s) at " << c.rate;
        // Dividing by 48000 serves all the cases, since the ones with another rate have 0 frames.
        EXPECT_EQ(clip.Length(), static_cast<float>(c.frames) / 48000.f);
        EXPECT_EQ(a.logged.size(), 1u);
    }
}

} // namespace
