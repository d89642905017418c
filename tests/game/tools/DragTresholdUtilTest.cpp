// The drag threshold grows with the screen density from 160 dpi up, truncated, and never shrinks.
#include "game/tools/DragTresholdUtil.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(DragTresholdUtilTest, ScalesTheThresholdWithTheDensity) {
    struct Case {
        float dpi;
        int threshold;
        int expected;
    };
    // The factor is dpi / 160: 250 dpi gives 15.6, cut to 15, and 330 dpi turns 7 into 14.4, cut
    // to 14. Below 160, and at 0, the threshold stays as it was.
    const Case cases[] = {{480, 10, 30}, {120, 10, 10}, {250, 10, 15}, {0, 10, 10}, {330, 7, 14}};
    for (const Case& c : cases) {
        testing_support::HeadlessWorld w;
        engine::Input::Of(*w.world).SetScreen(1080, 1920, c.dpi);
        auto& events = engine::EventSystem::Of(*w.world);
        events.pixelDragThreshold = c.threshold;
        w.Create("util").AddComponent<Tandor::InputControllers::DragTresholdUtil>();
        EXPECT_EQ(events.pixelDragThreshold, c.threshold) << "waits for its first frame";
        // The second frame would reveal repeated scaling: 480 dpi would then give 90 instead of
        // 30.
        w.Step(2);
        EXPECT_EQ(events.pixelDragThreshold, c.expected) << c.dpi << " dpi, once";
    }
}

} // namespace
