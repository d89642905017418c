#pragma once
// Plays a clip through a mixer group. The world's AudioSystem mixes every playing source; playback
// advances with unscaled game time, so a clip ends after its length whether or not a device listens.
// A source plays only while enabled on an active object: hiding, disabling or destroying it stops it.

#include "engine/core/Cloneable.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

class AudioSource : public Cloneable<AudioSource> {
public:
    struct Definition {
        std::shared_ptr<const AudioClip> clip; // none: Play() is refused
        float volume = 1;                      // 0..1, clamped when mixed
        bool loop = false;                     // start again at the end instead of stopping
        std::string mixerGroup = "Sfx"; // the mixer's exposed parameter that scales it ("Sfx", "Music")
        bool playOnEnable = false;      // plays from the start each time it is enabled (music, ambience)
    };

    AudioSource() = default;
    explicit AudioSource(Definition settings) : definition(std::move(settings)) {}
    // A copy takes the definition, never the playback.
    AudioSource(const AudioSource& other) : Cloneable(other), definition(other.definition) {}

    Definition definition;

    void Play();                                  // from the start, also when already playing
    void Stop();                                  // silent, back at the start
    bool IsPlaying() const { return m_playing; }  // until stopped or a clip without loop ends
    float PlaybackTime() const;                   // seconds into the clip
    int PlayCount() const { return m_playCount; } // accepted Play() calls since creation

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;
    // Adds the next `frames` frames, times `gain`, into interleaved stereo `out`, and advances.
    void MixInto(float* out, std::size_t frames, float gain);
    // MixInto for a clip at the output's rate from a whole frame: the frames line up, nothing to
    // interpolate.
    void MixAligned(const AudioClip& clip, float* out, std::size_t frames, float gain);
    void Advance(std::size_t frames); // as MixInto, silently
    bool Wrap(double end);            // keeps the position before `end` (clip frames); false once stopped

    bool m_playing = false;
    double m_position = 0; // in clip frames
    int m_playCount = 0;
};

} // namespace engine
