// The device clock: a stepped clock reads its start plus the frames stepped and the moves, exactly
// however many frames; the fixed-frame backend steps it; a real clock is not stepped.
#include "engine/platform/DeviceClock.h"

#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::int64_t k2024Jan1 = 1704067200; // 2024-01-01 00:00:00 UTC
// The nearest float to 1/60 lies slightly above it, so 60 frames added up come to just over 1 s,
// and the floor in WholeSeconds lands on 1 rather than 0.
constexpr float kFrame = 1.f / 60.f;

// Near 1.7e9 s neighbouring doubles are about 2.4e-7 s apart, so the cases compare whole seconds
// instead of exact fractions.
std::int64_t WholeSeconds(const engine::DeviceClock& clock) {
    return static_cast<std::int64_t>(std::floor(clock.NowUtcSeconds()));
}

TEST(DeviceClockTest, ASteppedClockReadsItsStartPlusTheFramesAndTheMoves) {
    struct Case {
        const char* name;
        double moved;      // one Advance before the frames
        long long frames;  // of 1/60 s
        std::int64_t read; // whole seconds after the start
    };
    const Case cases[] = {
        {"no frame", 0, 0, 0},
        {"one frame short of a second", 0, 59, 0},
        {"a second of frames", 0, 60, 1},
        {"an hour of frames", 0, 60 * 3600, 3600},
        {"two hours on, then a second", 7200, 60, 7201},
        {"a year back, then a minute", -365.0 * 86400, 3600, -365 * 86400 + 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DeviceClock clock(k2024Jan1);
        clock.Advance(c.moved);
        // An hour takes 216,000 separate steps, so a small rounding error repeated in each would
        // show. In the last case a year back is -31,536,000 s and 3600 frames add 60, which reads
        // -31,535,940.
        for (long long i = 0; i < c.frames; ++i)
            clock.Step(kFrame);
        EXPECT_EQ(WholeSeconds(clock), k2024Jan1 + c.read);
        EXPECT_FALSE(clock.FollowsRealTime());
    }
}

TEST(DeviceClockTest, WithoutAStartItReadsTheSystemTimeOnceAndThenStandsStill) {
    using namespace std::chrono;
    // The system time is read on both sides of the construction, so the clock's own reading must
    // fall between the two however slow the machine is.
    const double before = duration<double>(system_clock::now().time_since_epoch()).count();
    const engine::DeviceClock clock;
    const double after = duration<double>(system_clock::now().time_since_epoch()).count();
    const double reading = clock.NowUtcSeconds();
    EXPECT_GE(reading, before);
    EXPECT_LE(reading, after);
    EXPECT_EQ(clock.NowUtcSeconds(), reading) << "only steps and moves take it on";
}

TEST(DeviceClockTest, TheHeadlessBackendStepsThePlatformsClockByEachFrame) {
    engine::PlatformSettings settings;
    settings.clockStartUtc = k2024Jan1;
    testing_support::HeadlessWorld w(settings);
    // 150 frames of 1/60 s make 2.5 s: the whole seconds read 2, and the fraction is checked apart
    // with a small tolerance.
    w.Step(150);
    EXPECT_EQ(WholeSeconds(w.platform->Clock()), k2024Jan1 + 2);
    EXPECT_NEAR(w.platform->Clock().NowUtcSeconds() - static_cast<double>(k2024Jan1), 2.5, 1e-6);
}

TEST(DeviceClockTest, AClockOnRealTimeIgnoresStepsAndStillMoves) {
    engine::DeviceClock clock(k2024Jan1);
    clock.FollowRealTime();
    EXPECT_TRUE(clock.FollowsRealTime());
    clock.Step(3600);
    clock.Advance(60);
    // The move of 60 s counts on a real clock but the step of 3600 s does not, so the reading lies
    // between the two, with nearly an hour of slack for a slow run.
    EXPECT_GE(clock.NowUtcSeconds(), static_cast<double>(k2024Jan1 + 60));
    EXPECT_LT(WholeSeconds(clock), k2024Jan1 + 3600) << "a step is not real time";
}

} // namespace
