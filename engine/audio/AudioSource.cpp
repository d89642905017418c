/*
 * Turns a clip into mixed output frames. Play rewinds and registers the source with the world's
 * AudioSystem, which then calls MixInto, or Advance when the gain is zero, for each rendered
 * block. Both move m_position, a fractional position in clip frames, and pass it through Wrap,
 * which loops it or stops the source. Samples may be read only after Wrap has returned true: that
 * proves that there is a clip with frames and that the position lies inside it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on \"" + GetObject().Name() + "\" cannot play while hidden or disabled");
        return;
    }
    if (!definition.clip) {
        Log::Warning("AudioSource on \"" + GetObject().Name() + "\" has no clip to play");
        return;
    }
    m_position = 0;
    m_playing = true;
    ++m_playCount;
    AudioSystem::Of(GetWorld()).Track(*this);
}

void AudioSource::OnEnable() {
    if (definition.playOnEnable) Play();
}

void AudioSource::Stop() {
    m_playing = false;
    m_position = 0;
}

float AudioSource::PlaybackTime() const {
    return definition.clip ? static_cast<float>(m_position / definition.clip->SampleRate()) : 0.f;
}

bool AudioSource::Wrap(double end) {
    if (m_position < end) return true;
    // A clip without frames stops even when it loops, as fmod by zero would give NaN.
    if (!definition.loop || end <= 0) {
        Stop();
        return false;
    }
    // Keeps the overshoot, so that a loop stays in time: position 105.5 with an end of 100 becomes
    // 5.5.
    m_position = std::fmod(m_position, end);
    return true;
}

void AudioSource::MixInto(float* out, std::size_t frames, float gain) {
    // The clip may have been swapped (or dropped) while playing: read it afresh each time.
    const AudioClip* clip = definition.clip.get();
    const std::size_t count = clip ? clip->FrameCount() : 0;
    const double end = static_cast<double>(count);
    if (!Wrap(end)) return;
    // At equal rates each output frame moves the position by exactly 1, so a whole position stays
    // whole.
    if (clip->SampleRate() == AudioSystem::kSampleRate && m_position == std::floor(m_position))
        return MixAligned(*clip, out, frames, gain);
    // A 24000 Hz clip steps by 0.5, so half of the output values fall midway between two clip
    // frames.
    const double step = static_cast<double>(clip->SampleRate()) / AudioSystem::kSampleRate;
    for (std::size_t f = 0; f < frames; ++f) {
        const auto frame = static_cast<std::size_t>(m_position);
        const auto t = static_cast<float>(m_position - static_cast<double>(frame));
        // Past the last frame a looping clip leads into its first one, any other into silence.
        const std::size_t next = frame + 1 < count ? frame + 1 : definition.loop ? 0 : count;
        for (int c = 0; c < AudioSystem::kChannels; ++c) {
            const float a = clip->Sample(frame, c);
            const float b = next < count ? clip->Sample(next, c) : 0.f;
            out[f * AudioSystem::kChannels + static_cast<std::size_t>(c)] += gain * (a + (b - a) * t);
        }
        m_position += step;
        if (!Wrap(end)) return;
    }
}

// Runs up to the clip's end at a time, so that the loops inside are plain and vectorise.
void AudioSource::MixAligned(const AudioClip& clip, float* out, std::size_t frames, float gain) {
    static_assert(AudioSystem::kChannels == 2, "a mono clip fills left and right");
    constexpr auto kOut = static_cast<std::size_t>(AudioSystem::kChannels);
    const std::size_t count = clip.FrameCount();
    const float* samples = clip.Samples().data();
    const bool mono = clip.Channels() == 1;
    std::size_t done = 0;
    while (done < frames) {
        const auto from = static_cast<std::size_t>(m_position);
        // Never zero: Wrap left the position below count, so each pass gets further.
        const std::size_t run = std::min(frames - done, count - from);
        float* to = out + done * kOut;
        if (mono) {
            for (std::size_t f = 0; f < run; ++f) {
                const float value = gain * samples[from + f];
                to[f * kOut] += value;
                to[f * kOut + 1] += value;
            }
        } else {
            for (std::size_t i = 0; i < run * kOut; ++i)
                to[i] += gain * samples[from * kOut + i];
        }
        done += run;
        m_position += static_cast<double>(run);
        if (!Wrap(static_cast<double>(count))) return;
    }
}

void AudioSource::Advance(std::size_t frames) {
    const AudioClip* clip = definition.clip.get();
    const double end = clip ? static_cast<double>(clip->FrameCount()) : 0.;
    if (!Wrap(end)) return;
    // One block may pass a short clip's end several times; the fmod in Wrap takes off all those
    // rounds at once.
    m_position += static_cast<double>(frames) * clip->SampleRate() / AudioSystem::kSampleRate;
    Wrap(end);
}

} // namespace engine
