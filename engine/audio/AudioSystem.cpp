/*
 * Collects started sources in m_sources and mixes them once per world frame. OnRender turns the
 * unscaled clock into a number of due frames, sizes m_frameMix to it and calls Render, which drops
 * finished sources, adds up the others and clamps the sum. A stopped source stays listed until the
 * next Render, so PlayingCount has to check each entry.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* existing = world.GetSubsystem<AudioSystem>()) return *existing;
    return world.AddSubsystem(std::make_unique<AudioSystem>());
}

void AudioSystem::SetMixer(std::shared_ptr<const AudioMixer> mixer) {
    m_mixer = std::move(mixer);
}

void AudioSystem::Track(AudioSource& source) {
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end())
        m_sources.emplace_back(source);
}

std::size_t AudioSystem::PlayingCount() const {
    return static_cast<std::size_t>(std::count_if(m_sources.begin(), m_sources.end(), [](const auto& source) {
        return source && source->IsPlaying();
    }));
}

float AudioSystem::Gain(const std::string& level) {
    if (!m_mixer) return 1;
    if (const auto decibels = m_mixer->GetFloat(level)) return AudioMixer::DecibelsToGain(*decibels);
    if (m_unknownLevels.insert(level).second)
        Log::Warning("the audio mixer exposes no \"" + level + "\"; sounds routed there play at 0 dB");
    return 1;
}

void AudioSystem::Render(std::span<float> interleaved) {
    std::fill(interleaved.begin(), interleaved.end(), 0.f);
    const std::size_t frames = interleaved.size() / kChannels;
    // Stopped and destroyed sources leave the list; the rest play on.
    std::erase_if(m_sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    if (m_sources.empty()) return;
    const float master = Gain("Master");
    for (const Ref<AudioSource>& ref : m_sources) {
        AudioSource& source = *ref;
        const float gain =
            std::clamp(source.definition.volume, 0.f, 1.f) * master * Gain(source.definition.mixerGroup);
        // A silent source still moves on, so that turning the volume back up finds it where it
        // would have been.
        if (gain > 0)
            source.MixInto(interleaved.data(), frames, gain);
        else
            source.Advance(frames);
    }
    for (float& value : interleaved)
        value = std::clamp(value, -1.f, 1.f);
}

void AudioSystem::OnRender(World& world) {
    m_clock += world.GetTime().unscaledDeltaTime;
    // Counted from the running total, not from this frame's delta, so that fractions are not lost:
    // at 1/144 s a frame, 333.33 frames are due each time and the mixes hold 333, 333 and 334.
    const auto due = static_cast<long long>(std::floor(m_clock * kSampleRate + 1e-6));
    m_frameMix.resize(static_cast<std::size_t>(due - m_clockFrames) * kChannels);
    m_clockFrames = due;
    Render(m_frameMix);
}

} // namespace engine
