/*
 * Checks how an event keeps its handler list and what a raise does when handlers change that list
 * while it runs. The basic tests add handlers as object and method pairs or as callables, remove
 * them by pair, owner or id, and compare the logged values. The parameterized suite feeds one test
 * body with small handler setups, raises the event twice and compares both logs, because a change
 * made during the first raise may only show in the second. The last test counts allocations over a
 * thousand raises.
 */
#include "engine/core/Event.h"
#include "support/engine/AllocationCounter.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

struct Listener {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
    // Logs the negated value, so the result tells which of the two methods was called.
    void OnOther(int v) { seen.push_back(-v); }
};

TEST(EventTest, MemberHandlersAreRemovedByTheSamePairOrByOwner) {
    engine::Event<int> event;
    event(1); // nobody listens: nothing happens
    Listener a, b;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Add(&b, &Listener::OnValue);
    event(2);
    // Takes away only this pair; the same owner's OnValue stays and still receives 3 and 4.
    event.Remove(&a, &Listener::OnOther);
    event(3);
    event.RemoveAll(&b);
    event(4);
    EXPECT_EQ(a.seen, (std::vector<int>{2, -2, 3, 4}));
    EXPECT_EQ(b.seen, (std::vector<int>{2, 3}));
}

TEST(EventTest, ChangingHandlersDuringARaiseIsSafe) {
    engine::Event<> event;
    std::vector<int> calls;
    // Captured by reference because the first handler is added before the second one's id exists.
    engine::Event<>::Id second = 0;
    event.Add([&] {
        calls.push_back(1);
        event.Remove(second);                   // not called any more, even in this raise
        event.Add([&] { calls.push_back(3); }); // first called by the next raise
    });
    second = event.Add([&] { calls.push_back(2); });
    event();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    event();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    // The first handler remains, and each of the two raises added one more. Removing the stale id
    // again in the second raise took nothing away.
    EXPECT_EQ(event.Count(), 3u);
}

// Handlers that log their number in `calls` when they run; some change the event as they do.
struct ReentrancyCase {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and made of letters, digits or underscores.
    const char* name;
    // The handlers may hold references to both arguments, which live in the test body for the two
    // raises. Other state they need must be owned by the handlers, since this function returns
    // before the first raise.
    std::function<void(engine::Event<>&, std::vector<int>& calls)> addHandlers;
    std::vector<int> firstRaise;
    std::vector<int> secondRaise;
};

class EventReentrancyTest : public testing::TestWithParam<ReentrancyCase> {};

TEST_P(EventReentrancyTest, EachRaiseCallsTheHandlersTheContractSays) {
    engine::Event<> event;
    std::vector<int> calls;
    GetParam().addHandlers(event, calls);
    event();
    EXPECT_EQ(calls, GetParam().firstRaise);
    // The event is kept as the first raise left it; only the log starts afresh.
    calls.clear();
    event();
    EXPECT_EQ(calls, GetParam().secondRaise);
}

// Raises `event` again from inside a handler, once.
void RaiseOnce(engine::Event<>& event, bool& nested) {
    // Without this stop, a handler that raises its own event would recurse without end.
    if (nested) return;
    nested = true;
    event();
    // Reset so that the next outer raise nests again, which is why such cases can expect the same
    // log twice.
    nested = false;
}

INSTANTIATE_TEST_SUITE_P(
    EventTest, EventReentrancyTest,
    testing::Values(ReentrancyCase{"HandlerRemovesItself",
                                   [](engine::Event<>& event, std::vector<int>& calls) {
                                       // The id is known only once Add returns, after the handler
                                       // has been built, so both share a heap slot that outlives
                                       // this setup function.
                                       auto self = std::make_shared<engine::Event<>::Id>();
                                       *self = event.Add([&event, &calls, self] {
                                           calls.push_back(1);
                                           event.Remove(*self);
                                       });
                                       // Must still run in the raise where its predecessor removed
                                       // itself: the removal may not make the loop skip a handler.
                                       event.Add([&calls] { calls.push_back(2); });
                                   },
                                   {1, 2},
                                   {2}},
                    ReentrancyCase{"HandlerRemovesAnEarlierOne",
                                   [](engine::Event<>& event, std::vector<int>& calls) {
                                       const auto first = event.Add([&calls] { calls.push_back(1); });
                                       event.Add([&event, &calls, first] {
                                           calls.push_back(2);
                                           // The first handler has already run in this raise, so
                                           // the removal shows only in the second log. By then the
                                           // id is stale, and removing it again must do no harm.
                                           event.Remove(first);
                                       });
                                   },
                                   {1, 2},
                                   {2}},
                    // Small enough to live inside the handler list: it must stay valid while the list grows.
                    ReentrancyCase{"HandlerAddsOneAndGoesOn",
                                   [](engine::Event<>& event, std::vector<int>& calls) {
                                       event.Add([&event, &calls] {
                                           event.Add([&calls] { calls.push_back(9); });
                                           // Uses a captured reference after the add. Each raise
                                           // adds another 9, but the second log holds just one,
                                           // since the newest waits for a later raise.
                                           calls.push_back(1);
                                       });
                                   },
                                   {1},
                                   {1, 9}},
                    ReentrancyCase{"HandlerClearsTheEvent",
                                   [](engine::Event<>& event, std::vector<int>& calls) {
                                       event.Add([&event, &calls] {
                                           calls.push_back(1);
                                           // Handler 2 has not had its turn yet and is dropped
                                           // from the running raise; the second raise finds an
                                           // empty list.
                                           event.Clear();
                                       });
                                       event.Add([&calls] { calls.push_back(2); });
                                   },
                                   {1},
                                   {}},
                    ReentrancyCase{"HandlerRaisesAgain",
                                   [](engine::Event<>& event, std::vector<int>& calls) {
                                       auto nested = std::make_shared<bool>(false);
                                       event.Add([&event, &calls, nested] {
                                           calls.push_back(1);
                                           // The outer raise logs 1, the nested one logs 1 and 2
                                           // in full, then the outer one goes on with its own 2.
                                           RaiseOnce(event, *nested);
                                       });
                                       event.Add([&calls] { calls.push_back(2); });
                                   },
                                   {1, 1, 2, 2},
                                   {1, 1, 2, 2}},
                    // The nested raise is the next raise for a handler added before it.
                    ReentrancyCase{"NestedRaiseCallsAHandlerAddedBeforeIt",
                                   [](engine::Event<>& event, std::vector<int>& calls) {
                                       auto nested = std::make_shared<bool>(false);
                                       auto added = std::make_shared<bool>(false);
                                       event.Add([&event, &calls, nested, added] {
                                           calls.push_back(1);
                                           // The exchange returns the old flag, so the extra
                                           // handler is added once, in the first outer raise. The
                                           // nested raise calls it, but the outer raise began
                                           // before it existed and does not: 1, 1, 9. In the
                                           // second raise both levels call it: 1, 1, 9, 9.
                                           if (!std::exchange(*added, true))
                                               event.Add([&calls] { calls.push_back(9); });
                                           RaiseOnce(event, *nested);
                                       });
                                   },
                                   {1, 1, 9},
                                   {1, 1, 9, 9}},
                    ReentrancyCase{"HandlerRemovedByANestedRaiseIsNotCalledByTheOuterOne",
                                   [](engine::Event<>& event, std::vector<int>& calls) {
                                       auto nested = std::make_shared<bool>(false);
                                       auto third = std::make_shared<engine::Event<>::Id>();
                                       event.Add([&event, &calls, nested] {
                                           calls.push_back(1);
                                           RaiseOnce(event, *nested);
                                       });
                                       event.Add([&event, &calls, third] {
                                           calls.push_back(2);
                                           // Runs first in the nested raise, so handler 3 is gone
                                           // before either level reaches it. The outer raise then
                                           // repeats the removal with the stale id.
                                           event.Remove(*third);
                                       });
                                       *third = event.Add([&calls] { calls.push_back(3); });
                                   },
                                   {1, 1, 2, 2},
                                   {1, 1, 2, 2}}),
    [](const testing::TestParamInfo<ReentrancyCase>& param) { return std::string(param.param.name); });

struct Tally {
    long long sum = 0;
    void Add(int v) { sum += v; }
    // Doubles the value so that its total cannot be mistaken for that of Add, even with the sign
    // ignored.
    void Subtract(int v) { sum -= 2 * v; }
};

// Member handlers and callables too big to be stored inside a std::function: copying any of them
// for a raise would allocate.
TEST(EventTest, RaisingAllocatesNothing) {
    engine::Event<int> event;
    Tally a, b, c;
    event.Add(&a, &Tally::Add);
    event.Add(&b, &Tally::Subtract);
    const std::array<long long, 4> bulk{}; // makes the callable too big for std::function's own storage
    // The captured zeros leave the total unchanged, so c ends with the same sum as a.
    event.Add([&c, bulk](int v) { c.sum += v + bulk[0]; });
    // Created after the handlers are added, so that the allocations made by adding them are not
    // counted.
    testing_support::AllocationCounter counter;
    for (int i = 0; i < 1000; ++i)
        event(i);
    counter.Stop();
    EXPECT_EQ(counter.Count(), 0u);
    // The values 0 to 999 add up to 999 * 1000 / 2 = 499500, so a skipped or repeated call would
    // show here.
    EXPECT_EQ(a.sum, 499500);
    EXPECT_EQ(b.sum, -999000);
    EXPECT_EQ(c.sum, 499500);
}

} // namespace
