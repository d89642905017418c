#pragma once
// A monkey at the screen: seeded random taps (on the buttons shown and anywhere), drags, back keys,
// held axes, pauses with resumes and jumps of the device clock, for a set span of game time. It
// plays through the script runner, so its input takes the player's path; a run that survives it
// has met input no script would think of.

#include "main/automation/GameHost.h"
#include "main/automation/Script.h"
#include "main/automation/ScriptRunner.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace dentist::automation {

class MonkeyPlayer {
public:
    MonkeyPlayer(GameHost host, std::uint64_t seed);

    // Plays `seconds` of game time (frames of 1/60 s), or until the game quits, then asks for the
    // normal quit.
    void Run(double seconds);
    // What it did, as "12 taps, 3 drags, ..." (taps on buttons counted apart).
    std::string Summary() const;

private:
    enum class Action { ButtonTap, Tap, Drag, Wait, Back, Axis, Pause, Clock, Count };

    Action Choose();
    void Do(Action action);
    void Perform(const ScriptCommand& command);
    bool TapShownButton();                // false when no button can be tapped
    double Uniform(double lo, double hi); // in [lo, hi)
    glm::vec2 RandomPoint();              // script coordinates
    long long Frames(double loSeconds, double hiSeconds);

    GameHost m_host;
    long long m_frames = 0; // run since the start, counted by the host's frame function
    ScriptRunner m_runner;
    std::mt19937_64 m_random; // the draws are reduced here, the same on every standard library
    std::array<long long, static_cast<std::size_t>(Action::Count)> m_done{};
};

} // namespace dentist::automation
