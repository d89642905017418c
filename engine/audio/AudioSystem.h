#pragma once
// Mixes a world's playing audio sources into interleaved stereo float frames at kSampleRate.
// Each source is scaled by its volume, by its mixer group's level and by "Master" (decibels, from
// the mixer set here; without a mixer, or for a level the mixer does not expose, 0 dB).
// Every frame, at the rendering phase, it mixes the frame's unscaled time into FrameMix(): an output
// device queues that, and without one playback still advances with game time.

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"

#include <cstddef>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;
class AudioSource;

class AudioSystem : public Subsystem {
public:
    AudioSystem() : Subsystem(SubsystemRank::Audio) {}
    static constexpr int kSampleRate = 48000; // output frames per second
    static constexpr int kChannels = 2;       // left, right

    static AudioSystem& Of(World& world); // created on first use

    void SetMixer(std::shared_ptr<const AudioMixer> mixer); // none: every level is 0 dB
    const AudioMixer* Mixer() const { return m_mixer.get(); }

    // Overwrites `interleaved` with the next frames of every playing source (size / kChannels of
    // them, each value clamped to [-1, 1]) and advances those sources by as much.
    void Render(std::span<float> interleaved);
    // The frames the latest world frame rendered: its unscaled time at kSampleRate.
    std::span<const float> FrameMix() const { return m_frameMix; }
    std::size_t PlayingCount() const; // sources playing now

    void OnRender(World& world) override;

private:
    friend class AudioSource;
    void Track(AudioSource& source); // a source started playing
    float Gain(const std::string& level);

    std::shared_ptr<const AudioMixer> m_mixer;
    std::vector<Ref<AudioSource>> m_sources; // started, possibly stopped or gone since
    std::vector<float> m_frameMix;
    double m_clock = 0;                    // unscaled seconds since creation
    long long m_clockFrames = 0;           // frames rendered for that time
    std::set<std::string> m_unknownLevels; // said once each
};

} // namespace engine
