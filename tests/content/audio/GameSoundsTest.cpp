// The game's synthesised sounds: the right shape, audible but never clipping, one-shots that start
// and end in silence, loops without a seam, and the same samples every time without touching the
// shared random generator.
#include "content/audio/GameSounds.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using Builder = std::function<std::shared_ptr<const engine::AudioClip>()>;

// Checks each synthesised clip against one table of builders, length limits and whether it loops.
// The first test builds every clip and measures its samples, with a seam check for loops and
// silent ends for one-shots. The others compare two builds of each sound around a freshly seeded
// shared generator, and estimate the click's pitch from its zero crossings.
struct Sound {
    const char* name;
    Builder make;
    float minSeconds, maxSeconds;
    bool loop;
};

const Sound kSounds[] = {
    {"click", content::MakeClickSound, 0.02f, 0.15f, false},
    {"win jingle", content::MakeWinJingle, 0.5f, 2.f, false},
    {"spray loop", content::MakeSprayLoop, 0.25f, 2.f, true},
    {"drill loop", content::MakeDrillLoop, 0.25f, 2.f, true},
    {"music loop", content::MakeMusicLoop, 4.f, 12.f, true},
};

// The largest jump between neighbouring samples, used as the yardstick for a loop's seam. A clip
// with fewer than two samples gives 0.
float LargestStep(const std::vector<float>& s) {
    float largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
}

TEST(GameSoundsTest, EverySoundIsAudibleInRangeAndEndsCleanly) {
    for (const Sound& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        const auto clip = sound.make();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->SampleRate(), 48000);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GE(clip->Length(), sound.minSeconds);
        EXPECT_LE(clip->Length(), sound.maxSeconds);
        const std::vector<float>& s = clip->Samples();
        ASSERT_FALSE(s.empty());
        float peak = 0;
        double energy = 0;
        for (const float x : s) {
            ASSERT_TRUE(std::isfinite(x));
            peak = std::max(peak, std::abs(x));
            energy += static_cast<double>(x) * x;
        }
        EXPECT_LE(peak, 1.f) << "no clipping";
        EXPECT_LE(peak, 0.7f) << "room for other sounds in the mix";
        EXPECT_GE(peak, 0.3f);
        // The root mean square catches a clip with one loud spike, which would pass the peak check
        // while being almost silent.
        EXPECT_GE(std::sqrt(energy / static_cast<double>(s.size())), 0.02) << "not silent";
        if (sound.loop) {
            // On repeat the last sample is followed by the first, so that jump may be no larger
            // than one already inside the clip.
            EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s)) << "the loop's end meets its start";
        } else {
            EXPECT_LT(std::abs(s.front()), 0.01f) << "starts without a click";
            EXPECT_LT(std::abs(s.back()), 0.01f) << "ends without a click";
        }
    }
}

TEST(GameSoundsTest, SoundsRepeatExactlyAndLeaveTheSharedGeneratorAlone) {
    engine::Random& random = engine::Random::Shared();
    random.Seed(99);
    const float expected = random.Value();
    for (const Sound& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        // Seeded again for each sound: if a builder drew from the shared generator, the next value
        // would differ from the one expected.
        random.Seed(99);
        const auto first = sound.make(), second = sound.make();
        EXPECT_EQ(random.Value(), expected);
        EXPECT_EQ(first->Samples(), second->Samples());
    }
}

TEST(GameSoundsTest, TheClickIsAShortMidPitchedKnock) {
    const auto clip = content::MakeClickSound();
    const std::vector<float>& s = clip->Samples();
    // Its energy is in its first half, and its first 30 ms ring at a tone, not a hiss or a hum.
    double early = 0, total = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        total += static_cast<double>(s[i]) * s[i];
        if (i < s.size() / 2) early += static_cast<double>(s[i]) * s[i];
    }
    EXPECT_GE(early / total, 0.9);
    // 48000 * 30 / 1000 = 1440 samples.
    const std::size_t window = 48000 * 30 / 1000;
    int crossings = 0;
    for (std::size_t i = 1; i < window; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    // A tone crosses zero twice per cycle: 60 crossings in 0.030 s are 30 cycles, or 1000 Hz.
    const double hertz = crossings / 2.0 / 0.030;
    EXPECT_GT(hertz, 500);
    EXPECT_LT(hertz, 1600);
}

} // namespace
