#pragma once
// A test build's way to stop a run dead part-way through its file writes, so that a test can show
// that no kill loses a saved record. Each crash-safe write passes several steps; with
// DENTIST_KILL_AT=N in the environment the run raises SIGKILL at the Nth step it reaches. Without
// the DENTIST_KILL_POINTS build option, or the variable, it does nothing.

namespace engine::detail {

void KillPoint();

} // namespace engine::detail
