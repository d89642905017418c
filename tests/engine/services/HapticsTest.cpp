// Haptics: every impact is counted in total and per caller, and reaches the device.
#include "engine/services/Haptics.h"
#include "engine/backends/sdl/SdlRumble.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Impact = engine::Haptics::Impact;

// Plays impacts and checks both results: the counters kept by the base class and the call that
// reaches the device. RecordingHaptics overrides the protected Rumble hook, so a Play ends in its
// list instead of in hardware. One table of plays feeds both the counts and the expected order.
// The last test uses the real SdlRumble and checks only its counters.
class RecordingHaptics : public engine::Haptics {
public:
    std::vector<Impact> rumbled;

protected:
    void Rumble(Impact impact) override { rumbled.push_back(impact); }
};

TEST(HapticsTest, CountsEveryImpactInTotalAndPerCaller) {
    RecordingHaptics haptics;
    struct Play {
        Impact impact;
        const char* caller;
    };
    const Play plays[] = {{Impact::Light, "TexturePainter"}, {Impact::Light, "RemovingTool"},
                          {Impact::Medium, "RemovingTool"},  {Impact::Light, ""},
                          {Impact::Light, "TexturePainter"}, {Impact::Medium, "ShopPanel"}};
    for (const Play& play : plays)
        haptics.Play(play.impact, play.caller);

    struct Expected {
        Impact impact;
        // No value selects the Count overload without a caller. That differs from the empty
        // caller, which has a count of its own: Light totals 4, made of two from TexturePainter,
        // one from RemovingTool and one from "".
        std::optional<const char*> caller; // none: the total
        int count;
    };
    const Expected table[] = {
        {Impact::Light, std::nullopt, 4},
        {Impact::Medium, std::nullopt, 2},
        {Impact::Light, "TexturePainter", 2},
        {Impact::Medium, "TexturePainter", 0},
        {Impact::Light, "RemovingTool", 1},
        {Impact::Medium, "RemovingTool", 1},
        {Impact::Light, "", 1},
        {Impact::Medium, "ShopPanel", 1},
        {Impact::Light, "Nobody", 0},
    };
    // A caller that never played, or never played that impact, must read as 0.
    for (const Expected& e : table) {
        const int count = e.caller ? haptics.Count(e.impact, *e.caller) : haptics.Count(e.impact);
        EXPECT_EQ(count, e.count) << (e.caller ? *e.caller : "total") << " "
                                  << (e.impact == Impact::Light ? "light" : "medium");
    }
    std::vector<Impact> played;
    for (const Play& play : plays)
        played.push_back(play.impact);
    EXPECT_EQ(haptics.rumbled, played) << "every impact reaches the device, in order";
}

TEST(HapticsTest, RumbleWithoutAControllerOnlyCounts) {
    engine::SdlRumble rumble;
    rumble.Play(Impact::Medium, "Test");
    // The caller may be left out; the impact still enters the total.
    rumble.Play(Impact::Light);
    EXPECT_EQ(rumble.Count(Impact::Medium, "Test"), 1);
    EXPECT_EQ(rumble.Count(Impact::Light), 1);
}

} // namespace
