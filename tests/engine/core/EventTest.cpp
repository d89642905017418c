#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Listener {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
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
    EXPECT_EQ(event.Count(), 3u);
}

} // namespace
