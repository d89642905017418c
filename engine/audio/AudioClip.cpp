#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <string>

namespace engine {

AudioClip::AudioClip(std::vector<float> samples, int channels, int sampleRate) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) {
        Log::Error("an audio clip needs 1 or 2 channels and a positive rate, not " +
                   std::to_string(channels) + " channel(s) at " + std::to_string(sampleRate) +
                   " Hz; it stays empty");
        return;
    }
    m_channels = channels;
    m_sampleRate = sampleRate;
    m_samples = std::move(samples);
    if (m_samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Error("an audio clip's samples end in a partial frame; it is dropped");
        m_samples.pop_back();
    }
    // A clip lives as long as the sounds that play it: room a generator left over is held no longer.
    m_samples.shrink_to_fit();
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(FrameCount()) / m_sampleRate);
}

} // namespace engine
