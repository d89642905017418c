// The offline-earning popup: the offer's label, collecting once with the coin burst and haptics,
// the back key, and the answer to a rewarded video for the doubled offer.
#include "ScreensWorld.h"

#include "engine/input/Input.h"
#include "game/app/ads/AdsManagement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AdsManagement::RewardedVideoEvent;
using screens_test::ScreensOptions;
using screens_test::ScreensWorld;

constexpr std::int64_t kThreeDays = 3 * 86400;

// The menu has just offered 48 coins for three days away.
class OfferWorld : public ScreensWorld {
public:
    OfferWorld() : ScreensWorld(Options()) {}
    static ScreensOptions Options() {
        ScreensOptions options;
        options.absence = kThreeDays;
        options.coins = 100;
        return options;
    }
    bool ButtonsUsable() const {
        return offlinePopup->m_collectCoinsButton->isInteractable() &&
               offlinePopup->m_collectCoinsRewardButton->isInteractable();
    }
    bool ButtonsUnusable() const {
        return !offlinePopup->m_collectCoinsButton->isInteractable() &&
               !offlinePopup->m_collectCoinsRewardButton->isInteractable();
    }
};

TEST(OfflineEarningPopupTest, TheOfferShowsInShortNotationWithBothButtonsUsable) {
    const std::pair<std::uint64_t, const char*> cases[] = {{48, "$ 48"}, {999, "$ 999"}, {12345, "$ 12.3K"}};
    OfferWorld w;
    ASSERT_EQ(w.ui->activePopup(), w.offlinePopup);
    for (const auto& [value, text] : cases) {
        w.offlinePopup->DisableCollectButtons();
        w.offlinePopup->SetValue(value);
        EXPECT_EQ(w.offlinePopup->m_coinGainText->text, text);
        EXPECT_TRUE(w.ButtonsUsable()) << value;
    }
}

TEST(OfflineEarningPopupTest, CollectingPaysOnceWithTheBurstAndCloses) {
    for (const bool vibration : {true, false}) {
        OfferWorld w;
        w.Datas().isVibrationActive(vibration);
        w.Click(*w.offlinePopup->m_collectCoinsButton);
        EXPECT_EQ(w.Datas().coins(), 148u);
        EXPECT_EQ(w.ui->activePopup(), nullptr);
        EXPECT_FALSE(w.IsShown(*w.offlinePopup));
        EXPECT_TRUE(w.ButtonsUnusable());
        EXPECT_TRUE(w.coinBurst->IsPlaying());
        EXPECT_EQ(w.coinBurst->definition.bursts.size(), 1u) << "the plain burst";
        EXPECT_EQ(w.MediumHaptics(), vibration ? 1 : 0);

        w.offlinePopup->OnCollectCoins(); // a second tap
        EXPECT_EQ(w.Datas().coins(), 148u);
        EXPECT_EQ(w.MediumHaptics(), vibration ? 1 : 0);
    }
}

TEST(OfflineEarningPopupTest, TheBackKeyLeavesTheOfferOpen) {
    OfferWorld w;
    engine::Input::Of(*w.world).PressBack();
    w.Step(2);
    EXPECT_EQ(w.ui->activePopup(), w.offlinePopup);
    EXPECT_TRUE(w.IsShown(*w.offlinePopup));
}

struct VideoCase {
    const char* name;
    std::vector<RewardedVideoEvent> events;
    std::uint64_t paid;
    bool closed;        // the popup
    bool buttonsUsable; // after DisableCollectButtons before the events
    bool overlayHidden; // the processing overlay
};

TEST(OfflineEarningPopupTest, AVideoAnswerPaysTwiceOnARewardAndOtherwiseGivesTheButtonsBack) {
    const VideoCase cases[] = {
        {"rewarded then closed",
         {RewardedVideoEvent::Rewarded, RewardedVideoEvent::Closed},
         96,
         true,
         false,
         true},
        {"failed", {RewardedVideoEvent::Failed}, 0, false, true, true},
        {"closed unrewarded", {RewardedVideoEvent::Closed}, 0, false, true, true},
        {"opened", {RewardedVideoEvent::Opened}, 0, false, false, false},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        OfferWorld w;
        w.offlinePopup->DisableCollectButtons();
        w.ui->OpenProcessingPopup("Loading");
        for (const RewardedVideoEvent event : c.events)
            w.offlinePopup->OnCollectVideoEnd(event);
        EXPECT_EQ(w.Datas().coins() - 100, c.paid);
        EXPECT_EQ(w.IsShown(*w.offlinePopup), !c.closed);
        EXPECT_EQ(w.ButtonsUsable(), c.buttonsUsable);
        EXPECT_EQ(w.ui->m_processingPopup->GetObject().ActiveSelf(), !c.overlayHidden);
        EXPECT_EQ(w.sceneManager->rewardedShown(), c.paid > 0);
        if (c.paid > 0) {
            EXPECT_EQ(w.coinBurst->definition.bursts.size(), 2u) << "the rewarded burst";
        }
    }
}

} // namespace
