// Start-up content spread over the cores: every item done exactly once, all before it returns.
#include "content/paint/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

TEST(ParallelForTest, RunsEveryItemOnceBeforeReturning) {
    for (const int count : {0, 1, 7, 1000}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        content::paint::ParallelFor(count, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "item " << i << " of " << count;
    }
}

} // namespace
