// The rating popup: asked for when the chest room is left, always reopened on the like question,
// its stars looping only on the rating question, the answers and the back key on each layout.
#include "ScreensWorld.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Answer = engine::RatePrompt::Answer;
using screens_test::ScreensWorld;
using Tandor::Scene::MainScene::UI::ChestRoomPanel;
using Tandor::Scene::MainScene::UI::RatingPopup;

// The main menu, with a prompt whose conditions hold.
class PromptDue : public ScreensWorld {
public:
    // With a wait of zero hours after launch, the prompt can be due in the first frames of a fresh
    // world.
    PromptDue() { ratePrompt->delayAfterLaunchHours = 0; }

    // Opens the popup straight through the UI manager, without asking the prompt whether it is
    // due; only the chest room test goes that way.
    void Open() {
        ui->OpenPopup<RatingPopup>();
        Step();
    }
    bool LikeShown() const { return ratingPopup->m_likeLayout->ActiveSelf(); }
    bool RateShown() const { return ratingPopup->m_rateLayout->ActiveSelf(); }
    void ExpectGoneToTheMenu() const {
        EXPECT_FALSE(IsShown(*ratingPopup));
        EXPECT_EQ(ui->activePopup(), nullptr);
        EXPECT_EQ(ui->currentPanel(), mainPanel);
        EXPECT_FALSE(IsShown(*leavePopup)) << "the back key answered the popup, not the page";
    }
};

TEST(RatingPopupTest, LeavingTheChestRoomAsksThePromptWhichOpensOnTheLikeQuestion) {
    PromptDue w;
    w.ui->OpenPanel<ChestRoomPanel>(true, false);
    w.Step();
    // Opens the first three of the nine chests, as many as the room has key images, before leaving
    // by the menu button.
    for (int i = 0; i < 3; ++i)
        w.Click(*w.chestRoom->m_chestBehaviours[static_cast<std::size_t>(i)]->m_button);
    w.Click(*w.chestRoom->m_mainMenuButton);
    EXPECT_TRUE(w.IsShown(*w.ratingPopup));
    EXPECT_EQ(w.ui->activePopup(), w.ratingPopup);
    EXPECT_TRUE(w.LikeShown());
    EXPECT_FALSE(w.RateShown());
}

// Each case shows the same popup object twice, so a layout or a star loop left over from the first
// showing would appear in the second.
TEST(RatingPopupTest, EveryShowingStartsOnTheLikeQuestionWithTheStarsStill) {
    struct Case {
        const char* name;
        bool toRate;    // yes on the like question first
        bool byBackKey; // else hidden by the UI manager
    };
    for (const Case& c : {Case{"like, closed", false, false}, Case{"rate, closed", true, false},
                          Case{"rate, back key", true, true}}) {
        SCOPED_TRACE(c.name);
        PromptDue w;
        w.Open();
        if (c.toRate) {
            w.Click(*w.ratingPopup->m_yesLikeButton);
            EXPECT_TRUE(w.RateShown());
            EXPECT_FALSE(w.LikeShown());
            EXPECT_TRUE(w.ratingPopup->StarsPlaying());
            // ScreensWorld fills in only the layout above the stars, so this also proves that the
            // popup found its five images by itself.
            EXPECT_EQ(w.ratingPopup->stars().size(), 5u);
        }
        if (c.byBackKey) {
            engine::Input::Of(*w.world).PressBack();
            w.Step(2);
        } else {
            w.ui->CloseActivePopup(true);
            w.Step();
        }
        EXPECT_FALSE(w.IsShown(*w.ratingPopup));
        EXPECT_FALSE(w.ratingPopup->StarsPlaying()) << "the loop ends with the popup";
        // A loop cut off in the middle of a beat could leave a star at some other scale, which the
        // next showing would start from.
        for (const auto& star : w.ratingPopup->stars())
            EXPECT_EQ(star->GetObject().GetTransform().localScale, glm::vec3(1)) << "left whole";
        w.Open();
        EXPECT_TRUE(w.LikeShown());
        EXPECT_FALSE(w.RateShown());
        EXPECT_FALSE(w.ratingPopup->StarsPlaying());
    }
}

TEST(RatingPopupTest, TheAnswersAndTheBackKeyOnEachLayoutReachThePrompt) {
    enum class Act { NoLike, NoRate, Rate, Back };
    struct Case {
        const char* name;
        bool toRate; // yes on the like question first
        Act act;
        Answer answer;
        bool postponed;
        int rateboxShown;
    };
    // On the like question, no and back both save a final Declined. On the rate question they save
    // no answer and only record the time of the postponement, so the prompt may ask again. Only a
    // yes there saves Rated and counts one rate box shown.
    const Case cases[] = {
        {"no on the like question", false, Act::NoLike, Answer::Declined, false, 0},
        {"back on the like question", false, Act::Back, Answer::Declined, false, 0},
        {"not now", true, Act::NoRate, Answer::None, true, 0},
        {"back on the rate question", true, Act::Back, Answer::None, true, 0},
        {"rate", true, Act::Rate, Answer::Rated, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromptDue w;
        w.Open();
        if (c.toRate) w.Click(*w.ratingPopup->m_yesLikeButton);
        switch (c.act) {
        case Act::NoLike:
            w.Click(*w.ratingPopup->m_noLikeButton);
            break;
        case Act::NoRate:
            w.Click(*w.ratingPopup->m_noRateButton);
            break;
        case Act::Rate:
            w.Click(*w.ratingPopup->m_yesRateButton);
            break;
        case Act::Back:
            // The same key press is used on both layouts; the expected result differs only through
            // the layout that is open.
            engine::Input::Of(*w.world).PressBack();
            w.Step(2);
            break;
        }
        w.ExpectGoneToTheMenu();
        EXPECT_EQ(w.ratePrompt->SavedAnswer(), c.answer);
        // Checks only that a time was recorded, not which one, because the steps taken before the
        // answer move the clock.
        EXPECT_EQ(w.ratePrompt->PostponedAtUtc().has_value(), c.postponed);
        EXPECT_EQ(w.Datas().rateboxShown(), c.rateboxShown);
    }
}

} // namespace
