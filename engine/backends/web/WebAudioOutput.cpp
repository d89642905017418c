/*
 * Carries each frame's mix from WebAssembly memory to the page and plays it as a chain of short
 * buffers. The playing position lives on the page in Module.dentistAudio, which both JavaScript
 * functions share. Until Unlock has made a context and it runs, Pump still fetches the mix but
 * nothing is queued.
 */
#include "engine/backends/web/WebAudioOutput.h"

#include "engine/audio/AudioSystem.h"

#include <emscripten.h>

namespace engine {

namespace {

constexpr double kLeadSeconds = 0.03;
constexpr double kMaxAheadSeconds = 0.08;

// The page's one audio context, made on the first unlock.
// clang-format off
EM_JS(void, UnlockWebAudio, (int rate), {
    const audio = Module.dentistAudio || (Module.dentistAudio = {context: null, next: 0});
    try {
        // Later gestures reuse this context and only resume it; a constructor that throws ends in
        // the warning below.
        if (!audio.context) audio.context = new AudioContext({sampleRate: rate});
        if (audio.context.state !== 'running') audio.context.resume();
    } catch (error) {
        console.warn('dentist: no Web Audio (' + error + '); the game runs silent');
    }
});

// audio.next is the context time where the queued sound ends; 800 frames at 48000 Hz would move it
// by 1/60 s. HEAPF32 is indexed in floats, hence the byte address shifted right by 2.
EM_JS(void, QueueWebAudio, (const float* samples, int frames, int rate, double lead, double maxAhead), {
    const audio = Module.dentistAudio;
    if (!audio || !audio.context || audio.context.state !== 'running' || frames <= 0) return;
    const context = audio.context;
    const now = context.currentTime;
    if (audio.next < now) audio.next = now + lead;
    if (audio.next > now + maxAhead) return;
    const buffer = context.createBuffer(2, frames, rate);
    const left = buffer.getChannelData(0);
    const right = buffer.getChannelData(1);
    const first = samples >> 2;
    for (let i = 0; i < frames; ++i) {
        left[i] = HEAPF32[first + 2 * i];
        right[i] = HEAPF32[first + 2 * i + 1];
    }
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.start(audio.next);
    audio.next += frames / rate;
});
// clang-format on

} // namespace

WebAudioOutput::WebAudioOutput(World& world) : m_world(world) {
    AudioSystem::Of(m_world);
}

void WebAudioOutput::Unlock() {
    UnlockWebAudio(AudioSystem::kSampleRate);
}

void WebAudioOutput::Pump() {
    const std::span<const float> mix = AudioSystem::Of(m_world).FrameMix();
    // The span counts single samples, so dividing by the channels gives frames. The samples are
    // copied before the call returns.
    QueueWebAudio(mix.data(), static_cast<int>(mix.size() / AudioSystem::kChannels), AudioSystem::kSampleRate,
                  kLeadSeconds, kMaxAheadSeconds);
}

} // namespace engine
