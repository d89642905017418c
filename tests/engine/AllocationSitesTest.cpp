// The allocation counter and its attribution, which the steady-frame tests trust: an allocation is
// charged to the project's folder that made it, so a symbolizer that reads nothing fails here
// instead of letting every count read zero.
#include "support/engine/AllocationSites.h"
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::AllocationCounter;
using testing_support::AllocationSites;
using testing_support::CodeLayer;

TEST(AllocationSitesTest, EachAllocationIsChargedToTheFolderThatMadeIt) {
    if (!AllocationSites::CanAttribute()) GTEST_SKIP() << "attributing allocations needs the sanitizers";
    engine::Event<int> event;
    AllocationCounter counter;
    event.Add([](int) {});                     // the event keeps its handler on the heap
    const auto own = std::make_unique<int>(1); // the test's own
    counter.Stop();
    const AllocationSites sites(counter.Kept(), {});
    EXPECT_GE(sites.Count(CodeLayer::Engine), 1u) << sites.Describe(CodeLayer::Engine);
    EXPECT_EQ(sites.Count(CodeLayer::Tests), 1u) << sites.Describe(CodeLayer::Tests);
}

} // namespace
