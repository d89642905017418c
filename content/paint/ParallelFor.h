#pragma once
// Content generated in code at start-up, spread over the machine's cores.

#include <functional>

namespace content::paint {

// Runs work(i) for every i in 0..count-1 on up to one thread a core (the caller's among them; only
// the caller's in a build without threads) and returns once all are done. Each item must write
// only its own data, so that the result is the same whatever the core count.
void ParallelFor(int count, const std::function<void(int)>& work);

} // namespace content::paint
