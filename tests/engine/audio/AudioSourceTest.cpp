// An audio source plays its clip from the start, ends or loops with its clip, and stops for good
// when its object is hidden or destroyed; copies take its settings, never its playback.
#include "AudioWorld.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::AudioSource;
using testing_support::AudioWorld;
using testing_support::ConstantClip;
using testing_support::RampClip;

namespace {

// Plays clips through a real audio system and reads the mixed samples back, so a test hears what a
// source does as well as asking it. Time moves in two ways: Render pulls an exact number of sample
// frames straight from the mix, and stepping the world runs whole frames of 1/60 s, or 800 sample
// frames. Ramp clips show where playback stands, because each sample's value encodes its position.
// Constant clips serve where only sound or silence matters.
constexpr float kTolerance = 1e-6f;

class AudioSourceTest : public testing::Test {
protected:
    AudioWorld a;
};

TEST_F(AudioSourceTest, PlayStartsFromTheBeginningAlsoWhenAlreadyPlaying) {
    AudioSource& source = a.AddSource({.clip = RampClip(1000)});
    source.Play();
    const std::vector<float> first = a.Render(100);
    EXPECT_NEAR(first[0], 0.001f, kTolerance);
    // The mix is interleaved stereo, so the left sample of frame 99 is at index 198, and the ramp
    // holds (99 + 1) / 1000 there.
    EXPECT_NEAR(first[99 * 2], 0.100f, kTolerance);
    EXPECT_NEAR(source.PlaybackTime(), 100.f / 48000.f, kTolerance);

    // Playing again rewinds at once, before anything is rendered, and reuses the voice; a second
    // voice would add its own samples to the mix.
    source.Play();
    EXPECT_EQ(source.PlaybackTime(), 0.f);
    EXPECT_NEAR(a.Render(1)[0], 0.001f, kTolerance) << "heard again from its first frame";
    EXPECT_EQ(source.PlayCount(), 2);
    EXPECT_EQ(a.audio.PlayingCount(), 1u) << "one voice, not two";
}

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthAndStopsItsSource) {
    AudioSource& source = a.AddSource({.clip = RampClip(100)});
    source.Play();
    const std::vector<float> out = a.Render(150);
    EXPECT_NEAR(out[99 * 2], 0.100f, kTolerance);
    // The clip ends inside this one render, so the rest of the buffer must be silent rather than
    // repeat or hold the last sample.
    for (std::size_t f = 100; f < 150; ++f)
        ASSERT_EQ(out[f * 2], 0.f) << "frame " << f;
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0.f);
}

TEST_F(AudioSourceTest, ALoopRunsFromItsEndIntoItsStartUntilStopped) {
    AudioSource& source = a.AddSource({.clip = RampClip(100), .loop = true});
    source.Play();
    // 250 frames cross the loop's end twice: frame 99 holds 0.100 and frame 100 is back at 0.001,
    // with no gap between them.
    const std::vector<float> out = a.Render(250);
    for (std::size_t f = 0; f < 250; ++f)
        ASSERT_NEAR(out[f * 2], static_cast<float>(f % 100 + 1) / 1000.f, kTolerance) << "frame " << f;
    // One second is 480 runs of this clip, so the source does not stop by itself.
    a.w.Step(60);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    for (const float value : a.Render(10))
        ASSERT_EQ(value, 0.f);
}

TEST_F(AudioSourceTest, HidingOrDestroyingStopsASourceForGood) {
    struct Case {
        const char* name;
        std::function<void(engine::Object& parent, AudioSource&)> act;
        bool survives; // the source can still be asked
    };
    const Case cases[] = {
        {"hidden", [](engine::Object&, AudioSource& s) { s.GetObject().SetActive(false); }, true},
        {"parent hidden", [](engine::Object& p, AudioSource&) { p.SetActive(false); }, true},
        {"disabled", [](engine::Object&, AudioSource& s) { s.SetEnabled(false); }, true},
        {"object destroyed", [](engine::Object&, AudioSource& s) { s.GetWorld().Destroy(s.GetObject()); },
         false},
        {"parent destroyed at once",
         [](engine::Object& p, AudioSource& s) { s.GetWorld().DestroyImmediate(p); }, false},
        {"source destroyed", [](engine::Object&, AudioSource& s) { s.GetWorld().Destroy(s); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& parent = a.w.Create("Parent");
        // Some cases destroy the parent or the source, after which the plain references must not
        // be used. The Refs can still be asked whether their target is alive.
        const engine::Ref<engine::Object> parentRef(parent);
        // The clip loops, so silence after the act cannot come from the clip running out.
        AudioSource& source = parent.CreateChild("Speaker").AddComponent<AudioSource>(
            AudioSource::Definition{.clip = ConstantClip(0.5f, 48000), .loop = true});
        const engine::Ref<AudioSource> ref(source);
        source.Play();
        a.w.Step();
        ASSERT_EQ(a.audio.PlayingCount(), 1u);
        c.act(parent, source);
        a.w.Step(2); // a destroyed object lives to the end of the frame: the next one is silent
        EXPECT_EQ(a.audio.PlayingCount(), 0u);
        for (const float value : a.audio.FrameMix())
            ASSERT_EQ(value, 0.f);
        EXPECT_EQ(static_cast<bool>(ref), c.survives);
        if (c.survives) {
            // Undoes all three ways of hiding, whichever one the case used, so the source could be
            // heard again if anything resumed it.
            parent.SetActive(true);
            ref->GetObject().SetActive(true);
            ref->SetEnabled(true);
            a.w.Step();
            EXPECT_FALSE(ref->IsPlaying()) << "showing it again does not resume it";
        }
        // The parent outlives all cases but the one that destroys it, where Get gives null.
        // Removing it here lets the next case start without leftovers.
        if (engine::Object* left = parentRef.Get()) a.world.DestroyImmediate(*left);
    }
}

TEST_F(AudioSourceTest, PlayIsRefusedWithAWarningWhereItCannotBeHeard) {
    struct Case {
        const char* name;
        bool active, enabled, hasClip;
    };
    for (const Case c : {Case{"hidden", false, true, true}, Case{"disabled", true, false, true},
                         Case{"without a clip", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so the log is emptied to count this case's warning alone.
        a.logged.clear();
        AudioSource& source = a.AddSource(c.hasClip ? AudioSource::Definition{.clip = ConstantClip(0.5f, 10)}
                                                    : AudioSource::Definition{});
        // Exactly one of the three conditions fails in each case, so the refusal can be put down
        // to that one.
        source.GetObject().SetActive(c.active);
        source.SetEnabled(c.enabled);
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        // A refused Play does not count as a play.
        EXPECT_EQ(source.PlayCount(), 0);
        EXPECT_EQ(a.logged.size(), 1u);
        a.world.DestroyImmediate(source.GetObject());
    }
}

TEST_F(AudioSourceTest, PlayOnEnableStartsFromTheBeginningEachTimeItIsShown) {
    AudioSource& source =
        a.AddSource({.clip = ConstantClip(0.5f, 48000), .loop = true, .playOnEnable = true});
    EXPECT_TRUE(source.IsPlaying()) << "enabled at creation";
    // Half a second into a one-second clip, so the 0 expected after showing it again is a true
    // restart and not a loop's wrap.
    a.w.Step(30);
    EXPECT_GT(source.PlaybackTime(), 0.4f);
    source.GetObject().SetActive(false);
    // No step lies between hiding and asking: the source stops within SetActive itself.
    EXPECT_FALSE(source.IsPlaying());
    source.GetObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0.f);
    // One start at creation and one when shown again, both without a call to Play.
    EXPECT_EQ(source.PlayCount(), 2);
}

TEST_F(AudioSourceTest, AClipDroppedWhilePlayingStopsTheSource) {
    AudioSource& source = a.AddSource({.clip = ConstantClip(0.5f, 1000)});
    source.Play();
    a.Render(10);
    // Clears the setting behind the source's back, without Stop. The next render must notice the
    // missing clip, give silence and end the playback.
    source.definition.clip = nullptr;
    for (const float value : a.Render(10))
        ASSERT_EQ(value, 0.f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotThePlayback) {
    const auto clip = ConstantClip(0.5f, 48000);
    AudioSource& source = a.AddSource({.clip = clip, .volume = 0.3f, .loop = true, .mixerGroup = "Music"});
    // The original has to be playing before it is copied, or there would be no playback for the
    // copy to leave behind.
    source.Play();
    engine::Object& copy = a.world.Instantiate(source.GetObject());
    AudioSource* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_EQ(copied->PlayCount(), 0);
    // Compares pointers: both sources share one clip, and its samples are not duplicated.
    EXPECT_EQ(copied->definition.clip, clip);
    EXPECT_EQ(copied->definition.volume, 0.3f);
    EXPECT_TRUE(copied->definition.loop);
    EXPECT_EQ(copied->definition.mixerGroup, "Music");
}

} // namespace
