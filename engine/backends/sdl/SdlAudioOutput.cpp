#include "engine/backends/sdl/SdlAudioOutput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

constexpr std::size_t kFrameBytes = sizeof(float) * AudioSystem::kChannels;

// ALSA writes its own complaints (no card, no "default" device) straight to the terminal, a dozen
// lines at every start on a machine without sound; our one warning below says it all.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

SdlAudioOutput::SdlAudioOutput(World& world) : m_world(world) {
    AudioSystem::Of(m_world); // the mix runs from now on, heard or not
    snd_lib_error_set_handler(IgnoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("SdlAudioOutput: no audio (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioSystem::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioSystem::kChannels;
    wanted.samples = 512; // the device's own buffer: about 11 ms
    // No callback: the game queues from its own thread. SDL converts to whatever the device takes.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        Log::Warning(std::string("SdlAudioOutput: no audio device (") + SDL_GetError() +
                     "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_lead.assign(kLeadFrames * AudioSystem::kChannels, 0.f);
    SDL_PauseAudioDevice(m_device, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    Close();
}

std::size_t SdlAudioOutput::QueuedFrames() const {
    return m_device == 0 ? 0 : SDL_GetQueuedAudioSize(m_device) / kFrameBytes;
}

void SdlAudioOutput::Pump() {
    if (m_device == 0) return;
    const std::span<const float> mix = AudioSystem::Of(m_world).FrameMix();
    std::size_t queued = QueuedFrames();
    // A starved device (the first frame, or after a stall) gets a cushion, so that the next frame
    // arriving a little late is not heard as a gap.
    if (queued == 0) {
        SDL_QueueAudio(m_device, m_lead.data(), static_cast<Uint32>(m_lead.size() * sizeof(float)));
        queued = kLeadFrames;
    }
    // A game running ahead of the device would pile up latency: keep only the newest frames.
    const std::size_t frames = mix.size() / AudioSystem::kChannels;
    const std::size_t room = kMaxQueuedFrames > queued ? kMaxQueuedFrames - queued : 0;
    const std::size_t kept = std::min(frames, room);
    if (kept == 0) return;
    const float* newest = mix.data() + (frames - kept) * AudioSystem::kChannels;
    if (SDL_QueueAudio(m_device, newest, static_cast<Uint32>(kept * kFrameBytes)) == 0) return;
    Log::Error(std::string("SdlAudioOutput: cannot queue audio (") + SDL_GetError() +
               "); the game runs silent from here");
    Close();
}

void SdlAudioOutput::Close() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_device = 0;
}

} // namespace engine
