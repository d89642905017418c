// The coin counters: the ten-step count of MoneyDisplay, its hidden and not autonomous forms, the
// coin-by-coin advance with its haptics, and UICoinsCounter following the balance.
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/ui/MoneyDisplay.h"
#include "game/ui/UICoinsCounter.h"
#include "support/game/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Tandor::ApplicationManager;
using Tandor::Scene::MainScene::UI::MoneyDisplay;

// Checks two kinds of coin label against the stored balance, in a test world that is stepped frame
// by frame. A test sets the balances first, then builds the label, then changes the balance
// through ApplicationManager or advances the display by hand. Sampling the label after each frame
// turns a running count into a list that can be compared with the expected one. The player data
// and the onCoinsChange event are shared between cases, so a label is destroyed, and the world
// stepped, before the next case begins.
class CoinCountersTest : public testing::Test {
protected:
    // A display built hidden with `autonomousOnStart`, shown, and stepped through its first frame.
    MoneyDisplay& MakeDisplay(bool autonomousOnStart = true) {
        auto& object = game.Create("money");
        // The object stays inactive while the fields are filled in, so the display already has its
        // label and its start mode when it is first activated.
        object.SetActive(false);
        auto& display = object.AddComponent<MoneyDisplay>();
        display.m_moneyText = &object.CreateChild("label").AddComponent<engine::Text>();
        display.m_isAutonomousOnStart = autonomousOnStart;
        object.SetActive(true);
        game.Step();
        return display;
    }
    static std::string Label(const MoneyDisplay& display) { return display.m_moneyText->text; }
    // Each value the label takes, in order, over `frames` frames (repeats of one value kept once).
    static std::vector<std::string> Trace(testing_support::GameWorld& world, const MoneyDisplay& display,
                                          int frames) {
        // Starting with the label as it is before a frame has passed records a step taken inside
        // the balance change itself, and gives back() an element to read.
        std::vector<std::string> trace{Label(display)};
        for (int i = 0; i < frames; ++i) {
            world.Step();
            if (Label(display) != trace.back()) trace.push_back(Label(display));
        }
        return trace;
    }
    void SetBalance(std::uint64_t coins) {
        // Both stored values are set because an autonomous display starts from coins and the other
        // kind from oldCoins.
        datas().oldCoins(coins);
        datas().coins(coins);
    }
    Tandor::GameDatas& datas() { return *game.root->m_gameDatas; }

    testing_support::GameWorld game;
};

TEST_F(CoinCountersTest, AChangeIsCountedInTenStepsToTheNewBalance) {
    struct Case {
        std::uint64_t from;
        std::uint64_t to;
        std::vector<std::string> shown; // from the change on; the first step comes at once
    };
    // The offset from the start is rounded down: 100 to 125 first moves by 25 * 1 / 10 = 2.5, kept
    // as 2, which gives 102, while 125 to 100 gives 125 - 2 = 123. In the last case 2e18 * 10 is
    // above the 64-bit limit of about 1.8e19, so multiplying the difference by the step number
    // before dividing would wrap at the tenth step.
    const Case cases[] = {
        {100, 125, {"102", "105", "107", "110", "112", "115", "117", "120", "122", "125"}},
        {125, 100, {"123", "120", "118", "115", "113", "110", "108", "105", "103", "100"}},
        {100, 100, {"100"}},
        // Far apart: the steps must not overflow on the way.
        {0,
         2000000000000000000u,
         {"200000000000000000", "400000000000000000", "600000000000000000", "800000000000000000",
          "1000000000000000000", "1200000000000000000", "1400000000000000000", "1600000000000000000",
          "1800000000000000000", "2000000000000000000"}},
    };
    for (const Case& c : cases) {
        SetBalance(c.from);
        MoneyDisplay& display = MakeDisplay();
        EXPECT_EQ(Label(display), std::to_string(c.from));
        // The balances are unsigned, so the smaller is subtracted from the larger; 100 - 125 would
        // wrap to a huge amount.
        if (c.to >= c.from)
            ApplicationManager::AddCoins(c.to - c.from);
        else
            ApplicationManager::RemoveCoins(c.from - c.to);
        // 0.1 s apart: nine waits put the last step at 0.9 s, and none of them is shorter than 0.1 s.
        std::vector<std::string> trace = Trace(game, display, 48);
        // With equal balances the label already shows the target, so the check for finishing early
        // has no meaning there.
        if (c.from != c.to) {
            EXPECT_NE(trace.back(), std::to_string(c.to)) << c.from << " -> " << c.to << ": early";
        }
        // The count is past its end after 48 + 40 = 88 frames, about 1.47 s, even if each of the
        // nine waits takes a frame more than 0.1 s.
        const std::vector<std::string> rest = Trace(game, display, 40);
        // The second trace opens with the label that closed the first one, so its first element is
        // skipped to avoid a false repeat.
        trace.insert(trace.end(), rest.begin() + 1, rest.end());
        EXPECT_EQ(trace, c.shown) << c.from << " -> " << c.to;
        EXPECT_EQ(display.actualValue(), c.to);
        display.GetObject().Destroy();
        game.Step();
    }
}

TEST_F(CoinCountersTest, AHiddenDisplayIgnoresChangesAndReadsThePlayerDataWhenShown) {
    struct Case {
        bool autonomousOnStart;
        const char* shownAgain;
    };
    for (const Case c : {Case{true, "130"}, Case{false, "100"}}) {
        SetBalance(100);
        MoneyDisplay& display = MakeDisplay(c.autonomousOnStart);
        EXPECT_EQ(Label(display), "100");
        display.GetObject().SetActive(false);
        ApplicationManager::AddCoins(30);
        // One second is longer than a full count of 0.9 s, so a count running while hidden would
        // have reached 130 by now.
        game.Step(60);
        EXPECT_EQ(Label(display), "100");
        display.GetObject().SetActive(true);
        // Read before stepping: the label is refreshed by the activation itself, from coins (130)
        // or from oldCoins (still 100).
        EXPECT_EQ(Label(display), c.shownAgain) << c.autonomousOnStart;
        game.Step(60);
        EXPECT_EQ(Label(display), c.shownAgain) << c.autonomousOnStart; // no count on showing
        display.GetObject().Destroy();
        game.Step();
    }
}

TEST_F(CoinCountersTest, ADisplayNotAutonomousOnStartIsAdvancedCoinByCoin) {
    for (const bool vibration : {false, true}) {
        datas().isVibrationActive(vibration);
        // The two balances differ by three coins, and this display starts from the older one,
        // leaving three single advances to reach 13.
        datas().oldCoins(10);
        datas().coins(13);
        MoneyDisplay& display = MakeDisplay(false);
        EXPECT_EQ(Label(display), "10");
        // The haptics count keeps growing across both passes, so only the difference from this
        // point is compared.
        const int before = game.platform->GetHaptics().Count(engine::Haptics::Impact::Light);
        for (int coin = 0; coin < 3; ++coin)
            display.AddOneCoin();
        EXPECT_EQ(Label(display), "13");
        EXPECT_EQ(game.platform->GetHaptics().Count(engine::Haptics::Impact::Light) - before,
                  vibration ? 3 : 0);
        display.GetObject().Destroy();
        game.Step();
    }
    // Destroyed displays must have left the static event, or a later balance change would call
    // into freed objects.
    EXPECT_TRUE(ApplicationManager::onCoinsChange.Empty());
}

TEST_F(CoinCountersTest, TheCoinsCounterShowsTheBalanceFromItsFirstFrame) {
    SetBalance(42);
    auto& object = game.Create("counter");
    auto& counter = object.AddComponent<Tandor::UI::UICoinsCounter>();
    // The object is already active here, so the text has to be assigned before the first step,
    // when the counter writes to it.
    counter.m_textTMP = &object.AddComponent<engine::Text>();
    game.Step();
    EXPECT_EQ(counter.m_textTMP->text, "42");
    ApplicationManager::AddCoins(1000);
    // No frame passes between the change and this check: the counter rewrites its text at once and
    // does not count up.
    EXPECT_EQ(counter.m_textTMP->text, "1042");
    object.Destroy();
    game.Step();
    EXPECT_TRUE(ApplicationManager::onCoinsChange.Empty());
}

} // namespace
