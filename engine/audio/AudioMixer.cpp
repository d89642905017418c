/*
 * Keeps one decibel level for each name given at construction; setting or getting another name
 * fails instead of adding it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

AudioMixer::AudioMixer(std::vector<std::string> exposedParameters) {
    for (auto& name : exposedParameters)
        m_levels.emplace(std::move(name), 0.f);
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    const auto it = m_levels.find(name);
    if (it == m_levels.end()) {
        Log::Warning("the mixer has no exposed parameter \"" + name + "\"");
        return false;
    }
    it->second = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
    const auto it = m_levels.find(name);
    if (it == m_levels.end()) return std::nullopt;
    return it->second;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // 20 dB is a factor of ten in amplitude: -20 dB gives 0.1. Without the cut, -80 dB would still
    // give 0.0001.
    return decibels <= -80.f ? 0.f : std::pow(10.f, decibels / 20.f);
}

} // namespace engine
