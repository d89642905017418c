/*
 * Draws weighted random actions from a seeded generator and plays each one as script commands
 * through the runner. The runner gets a wrapped frame function that counts into m_frames, so the
 * run ends by frames really run and not by actions chosen. Each action is played to its end before
 * the count is looked at again. The same seed repeats the same draws, so the number and order of
 * draws in each action are part of what a seed means.
 */
#include "main/automation/MonkeyPlayer.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSpace.h"
#include "main/automation/ScreenFractions.h"
#include "main/automation/UiSnapshot.h"

#include <vector>

namespace dentist::automation {
namespace {

constexpr double kFrameRate = kScriptFrameRate;
constexpr double kDay = 24 * 3600;

// How often each action is chosen, in Action's order: mostly taps and drags, as a child plays.
constexpr std::array<int, 8> kWeights{30, 20, 20, 10, 5, 3, 4, 4};
constexpr std::array<const char*, 8> kNames{"button taps", "taps", "drags",  "waits",
                                            "back keys",   "axes", "pauses", "clock jumps"};

// The lambda takes its copy of the old runFrame before the assignment replaces it, so it calls the
// real function and not itself. It holds a reference to frames, which must outlive the returned
// host.
GameHost Counting(GameHost host, long long& frames) {
    host.runFrame = [run = host.runFrame, &frames] {
        ++frames;
        run();
    };
    return host;
}

ScriptCommand Command(ScriptCommand::Kind kind) {
    ScriptCommand command;
    command.kind = kind;
    return command;
}

} // namespace

MonkeyPlayer::MonkeyPlayer(GameHost host, std::uint64_t seed)
    : m_host(host), m_runner(Counting(host, m_frames), [](const std::string&) {}), m_random(seed) {}

// 10 seconds make an end of 600 frames. The last action may run past it, as the count is checked
// only between actions, and m_frames is not reset here, so the span counts from construction.
void MonkeyPlayer::Run(double seconds) {
    engine::Platform& platform = m_host.world->GetPlatform();
    const long long end = static_cast<long long>(seconds * kFrameRate);
    while (m_frames < end && !platform.QuitRequested())
        Do(Choose());
    Perform(Command(ScriptCommand::Kind::Resume)); // never left in the background at the end
    platform.RequestQuit();
}

std::string MonkeyPlayer::Summary() const {
    // The three arrays are indexed by Action's value, so a new action needs a name and a weight at
    // the same position.
    static_assert(kNames.size() == std::tuple_size_v<decltype(m_done)> && kWeights.size() == kNames.size());
    std::string text;
    for (std::size_t i = 0; i < m_done.size(); ++i)
        text += (i ? ", " : "") + std::to_string(m_done[i]) + " " + kNames[i];
    return text;
}

// Walks down the weights, taking each from the pick until the pick falls inside one. A pick of 55
// passes 30 and 20, leaving 5, which is below 20: a drag.
MonkeyPlayer::Action MonkeyPlayer::Choose() {
    int total = 0;
    for (const int weight : kWeights)
        total += weight;
    int pick = static_cast<int>(Uniform(0, total));
    std::size_t i = 0;
    while (i + 1 < kWeights.size() && pick >= kWeights[i])
        pick -= kWeights[i++];
    return static_cast<Action>(i);
}

void MonkeyPlayer::Do(Action action) {
    using Kind = ScriptCommand::Kind;
    // TapShownButton has already played its tap when it returns true, hence the bare return below.
    // With no button to tap the action becomes a plain tap, and is counted as one.
    if (action == Action::ButtonTap && !TapShownButton()) action = Action::Tap;
    ++m_done[static_cast<std::size_t>(action)];
    ScriptCommand command = Command(Kind::Frames);
    switch (action) {
    case Action::ButtonTap:
        return;
    case Action::Tap:
        command.kind = Kind::Tap;
        command.at = RandomPoint();
        break;
    case Action::Drag:
        command.kind = Kind::Drag;
        command.at = RandomPoint();
        command.to = RandomPoint();
        command.frames = Frames(0.05, 2);
        break;
    case Action::Wait:
        command.frames = Frames(0, 1.5);
        break;
    case Action::Back:
        command.kind = Kind::KeyBack;
        break;
    case Action::Axis:
        command.kind = Kind::KeyAxis;
        command.text = Uniform(0, 1) < 0.5 ? "Horizontal" : "Vertical";
        command.value = static_cast<float>(Uniform(-1, 1));
        command.frames = Frames(0.1, 1);
        break;
    case Action::Pause:
        // Frames run between the pause and the resume, so the game also gets time in the
        // background. The resume itself goes through the shared Perform below.
        Perform(Command(Kind::Pause));
        command.frames = Frames(0, 3);
        Perform(command);
        command = Command(Kind::Resume);
        break;
    case Action::Clock:
        // Mostly on, sometimes far (offline earnings), sometimes back (a clock set wrong).
        command.kind = Kind::Clock;
        command.seconds = Uniform(0, 1) < 0.25 ? Uniform(-kDay, 0) : Uniform(0, 3 * kDay);
        break;
    case Action::Count:
        return;
    }
    Perform(command);
}

void MonkeyPlayer::Perform(const ScriptCommand& command) {
    std::string unused; // only clicks and screenshots can fail, and the monkey does neither
    m_runner.Do(command, unused);
}

bool MonkeyPlayer::TapShownButton() {
    engine::World& world = *m_host.world;
    std::vector<glm::vec2> points;
    std::string why;
    // All tappable points are gathered before one is drawn, so each has the same chance. They are
    // pixels, which the script's tap needs as fractions.
    for (const UiCanvas& canvas : SnapshotUi(world))
        for (const UiButton& button : canvas.buttons)
            if (button.selectable)
                if (const auto point = TapPoint(world, *button.selectable, why)) points.push_back(*point);
    if (points.empty()) return false;
    const auto pick = static_cast<std::size_t>(Uniform(0, static_cast<double>(points.size())));
    ScriptCommand tap = Command(ScriptCommand::Kind::Tap);
    tap.at = PixelsToFraction(points[std::min(pick, points.size() - 1)], engine::ScreenSizeOf(world));
    Perform(tap);
    return true;
}

double MonkeyPlayer::Uniform(double lo, double hi) {
    // The top 53 bits fit a double exactly, so the largest unit is 1 - 2^-53.
    const double unit = static_cast<double>(m_random() >> 11) * 0x1.0p-53; // [0, 1)
    return lo + (hi - lo) * unit;
}

glm::vec2 MonkeyPlayer::RandomPoint() {
    const auto x = static_cast<float>(Uniform(0, 1));
    return {x, static_cast<float>(Uniform(0, 1))};
}

// The fraction of a frame is cut off: 0.5 seconds give 30 frames, and 0.01 seconds give 0.
long long MonkeyPlayer::Frames(double loSeconds, double hiSeconds) {
    return static_cast<long long>(Uniform(loSeconds, hiSeconds) * kFrameRate);
}

} // namespace dentist::automation
