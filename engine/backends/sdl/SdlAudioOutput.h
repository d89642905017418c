#pragma once
// Plays a world's mix on the default SDL audio device (48 kHz stereo float). Each frame Pump()
// queues the frame's mix (AudioSystem::FrameMix) on the game's own thread: no callback shares game
// state. The queue stays short, so a sound is heard within a few tens of milliseconds of Play().
// Without an audio device it says so once and stays silent; the mix still advances with game time.

#include "engine/core/World.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class SdlAudioOutput {
public:
    // 30 ms of silence put before the mix after a gap; at most 80 ms queued (a mix that would queue
    // more drops its oldest frames).
    static constexpr std::size_t kLeadFrames = 1440;
    static constexpr std::size_t kMaxQueuedFrames = 3840;

    explicit SdlAudioOutput(World& world); // opens the device, or logs why it cannot
    ~SdlAudioOutput();                     // closes it
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool IsOpen() const { return m_device != 0; }
    void Pump();                      // once per frame, after the world's frame
    std::size_t QueuedFrames() const; // waiting in the device's queue; 0 when closed

private:
    void Close(); // releases the device; silent from then on

    World& m_world;
    std::uint32_t m_device = 0; // SDL_AudioDeviceID; 0: none
    std::vector<float> m_lead;  // kLeadFrames of silence
};

} // namespace engine
