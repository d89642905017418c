#pragma once
// Boots the game from its options, runs it and quits it through the normal quit path.

#include "main/CommandLine.h"

#include <iosfwd>

namespace dentist {

// Runs the game in a window when a display is available and --headless is not given; otherwise
// headless: `options.frames` frames (a few seconds when not given), on the pure headless backend,
// or offscreen through the window backend's renderer when screenshots are asked for. In a window
// it runs `options.frames` frames or until the window is closed. Prints what it did to `out`;
// returns the process exit code.
int RunGame(const Options& options, std::ostream& out);

} // namespace dentist
