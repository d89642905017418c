/*
 * Threads draw indices from one shared atomic counter, so slow items don't hold up the rest and
 * each index is handed out once.
 */
#include "content/paint/ParallelFor.h"

#include "engine/core/Threads.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace content::paint {

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    const auto drain = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    const int cores =
        engine::kThreadsAvailable ? static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) : 1;
    std::vector<std::thread> helpers;
    // Counts from 1 because the caller drains too: 8 cores and 3 items start two helpers.
    for (int t = 1; t < std::min(cores, count); ++t)
        helpers.emplace_back(drain);
    drain();
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace content::paint
