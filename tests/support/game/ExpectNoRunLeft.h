#pragma once
// The check that keeps tests of the game's root independent of their order.

namespace testing_support {

// Expects that nothing of a run is left: no root, and no handler on the game's static events.
void ExpectNoRunLeft();

} // namespace testing_support
