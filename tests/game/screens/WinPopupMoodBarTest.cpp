// The mood variant of the key popup: the due chest in place of the video offer, and the mood
// gauge with the coin badge it is worth.
#include "ScreensWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using screens_test::ScreensOptions;
using screens_test::ScreensWorld;
using Tandor::Scene::MainScene::UI::GamePanel;
using Tandor::Scene::MainScene::UI::WinPopupMoodBar;

// The mood popup open over the ended HUD, with `steps` saved chest-room steps.
class MoodShown : public ScreensWorld {
public:
    explicit MoodShown(std::int32_t steps) : ScreensWorld(Options(steps)) {
        ui->OpenPanel<GamePanel>(true, false);
        Step();
        ui->OpenPopup<WinPopupMoodBar>();
        Step();
    }
    static ScreensOptions Options(std::int32_t steps) {
        ScreensOptions options;
        options.chestSteps = steps;
        return options;
    }
    WinPopupMoodBar& Popup() const { return *winMoodBarPopup; }
    float BadgeScale() const { return Popup().m_goldRewardGO->GetObject().GetTransform().localScale.x; }
};

TEST(WinPopupMoodBarTest, WithTheChestRoomDueTheChestReplacesTheOfferAndContinueIsUsableAtOnce) {
    struct Case {
        std::int32_t steps;
        bool due;
    };
    for (const Case& c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(std::to_string(c.steps) + " steps");
        MoodShown w(c.steps);
        EXPECT_EQ(w.Popup().m_openChestRoomImage->ActiveSelf(), c.due);
        EXPECT_EQ(w.Popup().m_openChestRoomRewardedButton->GetObject().ActiveSelf(), !c.due);
        EXPECT_EQ(w.Popup().m_continueButton->isInteractable(), c.due);
        EXPECT_FLOAT_EQ(w.Popup().m_noThanksText->color.a, 0);
        EXPECT_FLOAT_EQ(w.BadgeScale(), 0);
    }
}

TEST(WinPopupMoodBarTest, TheMoodSetsTheGaugeAndTheBadgeShowsWhatItIsWorth) {
    struct Case {
        float ratio;
        float multiplier;
        const char* badge; // none: no badge
    };
    // Five times a three-star win (3 x 50 + 5 coins) at full mood, by the ratio and the multiplier.
    for (const Case& c :
         {Case{0, 1, nullptr}, Case{0.5f, 1, "+387"}, Case{1, 2, "+1550"}, Case{1, 1e30f, "+2147483647"}}) {
        SCOPED_TRACE(std::to_string(c.ratio) + " x " + std::to_string(c.multiplier));
        MoodShown w(0);
        w.Popup().SetMood(c.ratio, c.multiplier);
        EXPECT_FLOAT_EQ(w.Popup().m_gaugeFill->GetObject().GetTransform().localScale.x, c.ratio);
        if (!c.badge) {
            w.StepSeconds(WinPopupMoodBar::kBadgeGrow);
            EXPECT_FLOAT_EQ(w.BadgeScale(), 0);
            continue;
        }
        EXPECT_EQ(w.Popup().m_goldRewardText->text, c.badge);
        w.StepSeconds(WinPopupMoodBar::kBadgeGrow + 0.1f);
        EXPECT_NEAR(w.BadgeScale(), WinPopupMoodBar::kBadgeScale, 0.01f);
        w.StepSeconds(WinPopupMoodBar::kBadgeStay + WinPopupMoodBar::kBadgeShrink);
        EXPECT_NEAR(w.BadgeScale(), 0, 0.01f);
    }
}

} // namespace
