/*
 * Generates and finishes audio samples at kSampleRate. Oscillator, noise, filter and envelope
 * objects carry state from one sample to the next, so each needs one call per sample, in order;
 * the free functions work from a time or a whole buffer.
 */
#include "content/audio/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::synth {

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double SecondsAt(std::size_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}

SineOscillator::SineOscillator(double frequency, double phase)
    : m_cos(std::cos(phase)), m_sin(std::sin(phase)),
      m_stepCos(std::cos(2 * std::numbers::pi * frequency / kSampleRate)),
      m_stepSin(std::sin(2 * std::numbers::pi * frequency / kSampleRate)) {}

// Both new coordinates are computed from the old pair before either member changes; updating one
// early would distort the rotation.
float SineOscillator::Next() {
    const auto value = static_cast<float>(m_sin);
    const double c = m_cos * m_stepCos - m_sin * m_stepSin;
    const double s = m_sin * m_stepCos + m_cos * m_stepSin;
    // Pulls the phasor back onto the unit circle (first order), so rounding never grows the level.
    const double correction = 1.5 - 0.5 * (c * c + s * s);
    m_cos = c * correction;
    m_sin = s * correction;
    return value;
}

float WhiteNoise::Next() {
    // xorshift32: fast, repeatable and plenty for hiss.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Dividing by 2^31 maps the state to 0..2, then 1 is taken off. The nonzero seed matters:
    // xorshift never leaves zero.
    return static_cast<float>(m_state) / 2147483648.f - 1.f;
}

OnePole::OnePole(double cutoff)
    : m_coefficient(static_cast<float>(1 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate))) {}

// Moves the state a fixed fraction towards the input, about 0.12 at a 1000 Hz cutoff. HighPass
// advances this same state, so use one filter for one signal.
float OnePole::LowPass(float x) {
    m_state += m_coefficient * (x - m_state);
    return m_state;
}

DecayEnvelope::DecayEnvelope(double timeConstant) : m_step(std::exp(-1.0 / (timeConstant * kSampleRate))) {}

float DecayEnvelope::Next() {
    const auto value = static_cast<float>(m_level);
    m_level *= m_step;
    return value;
}

float Decay(double t, double timeConstant) {
    return static_cast<float>(std::exp(-t / timeConstant));
}

// Testing the end first makes a zero duration return 1 at time 0 instead of dividing by zero.
float FadeIn(double t, double duration) {
    if (t >= duration) return 1;
    if (t <= 0) return 0;
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t / duration));
}

void NormalisePeak(std::vector<float>& samples, float peak) {
    float largest = 0;
    for (const float s : samples)
        largest = std::max(largest, std::abs(s));
    // Silent or empty input stays as it is, which avoids a division by zero.
    if (largest <= 0) return;
    const float scale = peak / largest;
    for (float& s : samples)
        s *= scale;
}

// With 100 samples and a fade of 10, the result has 90: its start is mostly old sample 90, the
// natural successor of sample 89 at the end. Buffers shorter than two fades are left unchanged, so
// head and tail never overlap.
void CrossfadeLoop(std::vector<float>& samples, std::size_t fade) {
    if (fade == 0 || samples.size() < 2 * fade) return;
    const std::size_t length = samples.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        const double angle =
            0.5 * std::numbers::pi * (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
        samples[i] = static_cast<float>(samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle));
    }
    samples.resize(length);
}

} // namespace content::synth
