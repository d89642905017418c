#include "content/audio/GameSounds.h"

#include "content/audio/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace content {

using namespace synth;

namespace {

std::shared_ptr<const engine::AudioClip> MakeClip(std::vector<float> samples) {
    return std::make_shared<const engine::AudioClip>(std::move(samples), 1, kSampleRate);
}

// One bright, bell-like note: a sine with two quickly fading overtones, added into `out` at `start`.
void AddNote(std::vector<float>& out, double start, double frequency, double ring, float level) {
    SineOscillator fundamental(frequency), octave(2 * frequency), twelfth(3 * frequency);
    DecayEnvelope fundamentalLevel(ring), octaveLevel(ring * 0.45), twelfthLevel(ring * 0.25);
    const std::size_t first = Frames(start);
    if (first >= out.size()) return;
    const std::size_t count = std::min(Frames(ring * 5), out.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
        const float attack = FadeIn(SecondsAt(i), 0.004);
        out[first + i] +=
            level * attack *
            (fundamental.Next() * fundamentalLevel.Next() + 0.30f * octave.Next() * octaveLevel.Next() +
             0.12f * twelfth.Next() * twelfthLevel.Next());
    }
}

// A soft sustained tone with its octave, swelling in and out over `length`, added into `out`.
void AddPad(std::vector<float>& out, double start, double frequency, double length, float level) {
    constexpr double kSwell = 0.5;
    SineOscillator tone(frequency), octave(2 * frequency);
    const std::size_t first = Frames(start);
    if (first >= out.size()) return;
    const std::size_t count = std::min(Frames(length), out.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = SecondsAt(i);
        const float swell = FadeIn(t, kSwell) * (1 - FadeIn(t - (length - kSwell), kSwell));
        out[first + i] += level * swell * (tone.Next() + 0.25f * octave.Next());
    }
}

} // namespace

std::shared_ptr<const engine::AudioClip> MakeClickSound() {
    // A knock on hollow wood: a body tone that drops quickly in pitch, an inharmonic overtone that
    // dies sooner and a breath of filtered noise for the contact, all over within 70 ms.
    constexpr double kLength = 0.07, kTailFade = 0.012;
    std::vector<float> samples(Frames(kLength));
    WhiteNoise noise(0x7c1u);
    OnePole contact(3500);
    double bodyPhase = 0, overtonePhase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = SecondsAt(i);
        const double pitch = 720 + 380 * std::exp(-t / 0.008);
        bodyPhase += 2 * std::numbers::pi * pitch / kSampleRate;
        overtonePhase += 2 * std::numbers::pi * pitch * 2.76 / kSampleRate;
        const float body = static_cast<float>(std::sin(bodyPhase)) * Decay(t, 0.014);
        const float overtone = 0.35f * static_cast<float>(std::sin(overtonePhase)) * Decay(t, 0.005);
        const float tap = 0.25f * contact.LowPass(noise.Next()) * Decay(t, 0.0015);
        const float tail = 1 - FadeIn(t - (kLength - kTailFade), kTailFade);
        samples[i] = FadeIn(t, 0.0015) * tail * (body + overtone + tap);
    }
    NormalisePeak(samples, 0.55f);
    return MakeClip(std::move(samples));
}

std::shared_ptr<const engine::AudioClip> MakeWinJingle() {
    // C6, E6, G6 rising, then C7 over a soft E6 and G6: a short major fanfare.
    constexpr double kLength = 1.3;
    std::vector<float> samples(Frames(kLength));
    AddNote(samples, 0.00, 1046.50, 0.10, 0.8f);
    AddNote(samples, 0.09, 1318.51, 0.10, 0.8f);
    AddNote(samples, 0.18, 1567.98, 0.10, 0.8f);
    AddNote(samples, 0.30, 2093.00, 0.20, 1.0f);
    AddNote(samples, 0.30, 1318.51, 0.18, 0.35f);
    AddNote(samples, 0.30, 1567.98, 0.18, 0.35f);
    const double fade = 0.15;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= 1 - FadeIn(SecondsAt(i) - (kLength - fade), fade);
    NormalisePeak(samples, 0.6f);
    return MakeClip(std::move(samples));
}

std::shared_ptr<const engine::AudioClip> MakeSprayLoop() {
    // Band-limited noise (about 1.5 to 8 kHz) with a slow flutter of 7 Hz, a whole number of
    // cycles per loop, its end crossfaded into its start.
    constexpr double kLength = 1.0, kFade = 0.08;
    const std::size_t warmUp = Frames(0.02), length = Frames(kLength), fade = Frames(kFade);
    WhiteNoise noise(0x5b7au);
    OnePole highPass(1500), lowPass1(8000), lowPass2(8000);
    SineOscillator flutter(7);
    const auto filtered = [&] { return lowPass2.LowPass(lowPass1.LowPass(highPass.HighPass(noise.Next()))); };
    for (std::size_t i = 0; i < warmUp; ++i)
        filtered(); // the filters settle before the first kept sample
    std::vector<float> samples(length + fade);
    for (float& s : samples)
        s = filtered() * (1 + 0.08f * flutter.Next());
    CrossfadeLoop(samples, fade);
    NormalisePeak(samples, 0.35f);
    return MakeClip(std::move(samples));
}

std::shared_ptr<const engine::AudioClip> MakeDrillLoop() {
    // A 200 Hz motor (a band-limited sawtooth) beating against a weaker 202 Hz one, a 3.2 kHz whine
    // and a 50 Hz shudder. Every frequency fits a whole number of cycles into the loop, so its end
    // meets its start exactly.
    constexpr double kLength = 0.5;
    constexpr int kHarmonics = 12;
    std::vector<SineOscillator> motor, beat;
    for (int k = 1; k <= kHarmonics; ++k) {
        motor.emplace_back(200.0 * k);
        beat.emplace_back(202.0 * k);
    }
    SineOscillator whine(3200), shudder(50);
    std::vector<float> samples(Frames(kLength));
    for (float& s : samples) {
        float tone = 0;
        for (int k = 0; k < kHarmonics; ++k)
            tone += (motor[k].Next() + 0.4f * beat[k].Next()) / static_cast<float>(k + 1);
        s = (tone + 0.15f * whine.Next()) * (1 + 0.15f * shudder.Next());
    }
    NormalisePeak(samples, 0.35f);
    return MakeClip(std::move(samples));
}

std::shared_ptr<const engine::AudioClip> MakeMusicLoop() {
    // C, A minor, F and G, two seconds each: a pad that overlaps into the next chord and a slow
    // arpeggio an octave up. What rings past the end is added onto the start, so the loop's end
    // runs into its start as the bars run into each other.
    constexpr double kBar = 2.0, kStep = kBar / 4;
    constexpr double kChords[4][3] = {{261.63, 329.63, 392.00},
                                      {220.00, 261.63, 329.63},
                                      {174.61, 220.00, 261.63},
                                      {196.00, 246.94, 293.66}};
    constexpr int kArpeggio[4] = {0, 1, 2, 1};
    const std::size_t length = Frames(kBar * 4);
    std::vector<float> samples(length + Frames(kBar));
    for (int bar = 0; bar < 4; ++bar) {
        const double start = bar * kBar;
        for (const double frequency : kChords[bar])
            AddPad(samples, start, frequency, kBar + 0.5, 0.12f);
        for (int step = 0; step < 4; ++step)
            AddNote(samples, start + step * kStep, 2 * kChords[bar][kArpeggio[step]], 0.18, 0.22f);
    }
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i - length] += samples[i];
    samples.resize(length);
    NormalisePeak(samples, 0.4f);
    return MakeClip(std::move(samples));
}

} // namespace content
