#pragma once
// Small building blocks for the sounds the game makes in code: oscillators, noise, filters,
// envelopes and the finishing steps (peak normalisation, seamless loops). Mono, kSampleRate.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::synth {

constexpr int kSampleRate = 48000;

std::size_t Frames(double seconds);  // samples in `seconds`, rounded
double SecondsAt(std::size_t frame); // the time of a sample

// A sine by rotation of a unit phasor: a few multiplies per sample instead of a sin() call.
class SineOscillator {
public:
    explicit SineOscillator(double frequency, double phase = 0); // hertz, radians
    float Next();                                                // the current value, then one step

private:
    double m_cos, m_sin;         // the phasor
    double m_stepCos, m_stepSin; // one sample's rotation
};

// Repeatable white noise in [-1, 1]. Never the shared random generator: making a sound must not
// shift the draws of a seeded run.
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint32_t seed) : m_state(seed ? seed : 1u) {}
    float Next();

private:
    std::uint32_t m_state;
};

// A one-pole filter: 6 dB per octave above (low pass) or below (high pass) `cutoff` hertz.
class OnePole {
public:
    explicit OnePole(double cutoff);
    float LowPass(float x);
    float HighPass(float x) { return x - LowPass(x); }

private:
    float m_coefficient;
    float m_state = 0;
};

// e^(-t / timeConstant) sample by sample, by one multiply each: from 1 down towards 0.
class DecayEnvelope {
public:
    explicit DecayEnvelope(double timeConstant);
    float Next(); // the current level, then one step

private:
    double m_level = 1;
    double m_step;
};

float Decay(double t, double timeConstant); // e^(-t / timeConstant)
float FadeIn(double t, double duration);    // 0 to 1 on a raised cosine, 1 after `duration`

void NormalisePeak(std::vector<float>& samples, float peak); // scales the largest magnitude to `peak`
// Blends the last `fade` samples into the first ones and drops them, so that playing the result in
// a loop runs from its end into its start without a seam (equal power, for noise).
void CrossfadeLoop(std::vector<float>& samples, std::size_t fade);

} // namespace content::synth
