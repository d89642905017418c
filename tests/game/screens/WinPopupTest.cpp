// The win popup: stars and coins by percentage, the gold count on screen, and closing it.
#include "ScreensWorld.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using screens_test::ScreensOptions;
using screens_test::ScreensWorld;

struct InitCase {
    float percentage;
    std::vector<bool> stars;
    std::uint64_t paid;
};

// The rows sit on both sides of the limits at 90, 60 and 30: 89.9 still gives two stars and 100
// coins, while 90 gives three and 150.
TEST(WinPopupTest, InitShowsTheStarsThePercentageReachesAndPaysFiftyCoinsEach) {
    const InitCase cases[] = {
        {100, {true, true, true}, 150}, {90, {true, true, true}, 150},  {89.9f, {true, true, false}, 100},
        {60, {true, true, false}, 100}, {59, {true, false, false}, 50}, {30, {true, false, false}, 50},
        {29, {false, false, false}, 0}, {0, {false, false, false}, 0},
    };
    ScreensWorld w;
    w.ui->OpenPopup(*w.winPopup);
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.percentage);
        // The rows share one world and the balance carries over from row to row, so each payment
        // is measured as a difference.
        const std::uint64_t before = w.Datas().coins();
        w.winPopup->Init(c.percentage);
        // The coins are in the balance as soon as Init returns; the text stays at "0" until
        // ShowCoins starts the count.
        EXPECT_EQ(w.Datas().coins() - before, c.paid);
        EXPECT_FLOAT_EQ(w.winPopup->goldToEarn(), static_cast<float>(c.paid));
        EXPECT_EQ(w.winPopup->m_goldText->text, "0");
        for (std::size_t i = 0; i < c.stars.size(); ++i)
            EXPECT_EQ(w.winPopup->m_stars[i]->ActiveSelf(), c.stars[i]) << "star " << i;
        w.winPopup->ShowCoins();
        w.StepSeconds(0.8f);
        EXPECT_EQ(w.winPopup->m_goldText->text, std::to_string(c.paid));
    }
}

TEST(WinPopupTest, TheGoldCountRoundsHalvesToEvenAndEndsOnTheAmountAtThreeQuartersOfASecond) {
    ScreensOptions options;
    // 150 coins in 0.75 s are 12.5 per frame of 1/16 s. Frame 1 gives 12.5, shown as "12", frame 3
    // gives 37.5, shown as "38", and frame 12 reaches 150. The thirteenth entry checks that the
    // count stays there.
    options.frameTime = 1.f / 16; // the count passes exact halves: 12.5, 37.5, 62.5...
    ScreensWorld w(options);
    w.ui->OpenPopup(*w.winPopup);
    w.winPopup->Init(100);
    w.winPopup->ShowCoins();
    EXPECT_EQ(w.winPopup->m_goldText->text, "0");
    const char* shown[] = {"12",  "25",  "38",  "50",  "62",  "75", "88",
                           "100", "112", "125", "138", "150", "150"};
    for (std::size_t frame = 0; frame < std::size(shown); ++frame) {
        w.Step();
        EXPECT_EQ(w.winPopup->m_goldText->text, shown[frame]) << "after frame " << frame + 1;
    }
}

TEST(WinPopupTest, TheCountTakesThreeQuartersOfASecondWhateverTheAmount) {
    ScreensWorld w;
    w.ui->OpenPopup(*w.winPopup);
    w.winPopup->Init(60);
    w.winPopup->ShowCoins();
    w.StepSeconds(0.7f);
    // At 0.7 s a linear count to 100 stands near 93; the next 0.1 s carries it past the end at
    // 0.75 s.
    EXPECT_NE(w.winPopup->m_goldText->text, "100");
    w.StepSeconds(0.1f);
    EXPECT_EQ(w.winPopup->m_goldText->text, "100");
}

TEST(WinPopupTest, TheBackKeyClosesItAndTheHudReturnsToTheMainMenu) {
    ScreensWorld w;
    w.Click(*w.mainPanel->m_startButton);
    w.StepSeconds(1.5f);
    // The popup has to come up through the start button and the end of the game here, because the
    // return to the menu is part of what is tested. Without an open popup the back key would prove
    // nothing.
    ASSERT_EQ(w.ui->activePopup(), w.winPopup);
    engine::Input::Of(*w.world).PressBack();
    w.Step(2);
    EXPECT_EQ(w.ui->activePopup(), nullptr);
    EXPECT_EQ(w.ui->currentPanel(), w.mainPanel);
    EXPECT_EQ(w.ui->rootPanel(), w.mainPanel);
    EXPECT_EQ(w.game->gameState(), Tandor::GameManager::GameState::Menu);
}

} // namespace
