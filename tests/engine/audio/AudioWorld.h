#pragma once
// A headless world with its audio system, a log catcher, and short ways to make clips and sources.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "support/engine/HeadlessWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A mono clip at `rate`: `frames` copies of `value`.
inline std::shared_ptr<const engine::AudioClip> ConstantClip(float value, std::size_t frames,
                                                             int rate = 48000) {
    return std::make_shared<const engine::AudioClip>(std::vector<float>(frames, value), 1, rate);
}

// A mono clip whose frame i holds (i + 1) / 1000, so a value tells where playback was.
inline std::shared_ptr<const engine::AudioClip> RampClip(std::size_t frames, int rate = 48000) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(i + 1) / 1000.f;
    return std::make_shared<const engine::AudioClip>(std::move(samples), 1, rate);
}

struct AudioWorld {
    AudioWorld() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) logged.emplace_back(line);
        });
    }
    ~AudioWorld() { engine::Log::SetSink({}); }
    AudioWorld(const AudioWorld&) = delete;
    AudioWorld& operator=(const AudioWorld&) = delete;

    engine::AudioSource& AddSource(engine::AudioSource::Definition definition, const char* name = "Source") {
        return w.Create(name).AddComponent<engine::AudioSource>(std::move(definition));
    }
    // The next `frames` frames of the mix, interleaved stereo.
    std::vector<float> Render(std::size_t frames) {
        std::vector<float> out(frames * engine::AudioSystem::kChannels);
        audio.Render(out);
        return out;
    }

    HeadlessWorld w;
    engine::World& world = *w.world;
    engine::AudioSystem& audio = engine::AudioSystem::Of(world);
    std::vector<std::string> logged; // warnings and errors
};

} // namespace testing_support
