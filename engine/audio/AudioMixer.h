#pragma once
// A mixer with exposed parameters in decibels ("Master", "Music", "Sfx"). The audio backend reads
// the levels; the game only sets them.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioMixer {
public:
    explicit AudioMixer(std::vector<std::string> exposedParameters);

    bool SetFloat(const std::string& name, float decibels); // false for a parameter not exposed
    std::optional<float> GetFloat(const std::string& name) const;
    static float DecibelsToGain(float decibels); // 0 dB is 1, -80 dB is silence

private:
    std::map<std::string, float> m_levels;
};

} // namespace engine
