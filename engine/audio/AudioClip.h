#pragma once
// A sound in memory: float PCM frames (mono, or stereo interleaved left then right) at a sample
// rate. Immutable once built; sources share it through shared_ptr<const AudioClip>.

#include <cstddef>
#include <vector>

namespace engine {

class AudioClip {
public:
    // `samples` hold `channels` (1 or 2) values per frame, in [-1, 1]. A bad shape (another channel
    // count, a rate that is not positive) is logged and gives an empty clip; a trailing partial frame
    // is dropped.
    AudioClip(std::vector<float> samples, int channels, int sampleRate);

    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; } // frames per second
    std::size_t FrameCount() const { return m_samples.size() / static_cast<std::size_t>(m_channels); }
    float Length() const; // seconds
    // The value of `channel` (0 left, 1 right) at `frame`; a mono clip gives its one value to both.
    float Sample(std::size_t frame, int channel) const {
        return m_samples[frame * static_cast<std::size_t>(m_channels) + (m_channels == 2 ? channel : 0)];
    }
    const std::vector<float>& Samples() const { return m_samples; }

private:
    std::vector<float> m_samples;
    int m_channels = 1;
    int m_sampleRate = 48000;
};

} // namespace engine
