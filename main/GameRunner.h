#pragma once
// Boots the game from its options, runs it and quits it through the normal quit path.

#include "main/CommandLine.h"

#include <iosfwd>

namespace dentist {

// The headless run: start-up, `options.frames` frames (a few seconds when not given), quit.
// Prints what it did to `out`; returns the process exit code.
int RunHeadless(const Options& options, std::ostream& out);

} // namespace dentist
