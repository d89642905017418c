#pragma once
// Boots the game from its options, runs it and quits it through the normal quit path.

#include "main/CommandLine.h"

#include <functional>
#include <iosfwd>

namespace engine {
class World;
}

namespace dentist {

// Runs the game in a window when a display is available and --headless is not given; otherwise
// headless, on the pure headless backend, or offscreen through the window backend's renderer when
// pictures are asked for. It then runs the script (always headless), or lets the bot play the
// --autoplay levels, or runs `options.frames` frames (in a window: until it is closed when not
// given). Headless with none of these, the bot plays one level. Prints what it did to `out`;
// returns the process exit code (2: a bad script; 1: the run failed).
// `observe`, when given, is told the world once its scene runs and nullptr before it quits.
using WorldObserver = std::function<void(engine::World*)>;
int RunGame(const Options& options, std::ostream& out, const WorldObserver& observe = {});

} // namespace dentist
