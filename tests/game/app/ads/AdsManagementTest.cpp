// The screens' ad events: their values, and what each engine event becomes.
#include "game/app/ads/AdsManagement.h"

#include <gtest/gtest.h>

namespace {

using namespace AdsManagement;

TEST(AdsManagementTest, EngineEventsBecomeTheScreensEvents) {
    struct Rewarded {
        engine::AdEvent engine;
        RewardedVideoEvent game;
        int value;
    };
    // Besides the mapping, the numeric values are pinned, so reordering the enumerators fails here
    // even if the conversion still matches names.
    for (const Rewarded& c : {Rewarded{engine::AdEvent::Opened, RewardedVideoEvent::Opened, 0},
                              Rewarded{engine::AdEvent::Closed, RewardedVideoEvent::Closed, 1},
                              Rewarded{engine::AdEvent::Rewarded, RewardedVideoEvent::Rewarded, 2},
                              Rewarded{engine::AdEvent::Failed, RewardedVideoEvent::Failed, 3}}) {
        EXPECT_EQ(ToRewardedVideoEvent(c.engine), c.game) << c.value;
        EXPECT_EQ(static_cast<int>(c.game), c.value);
    }
    // Interstitials have no reward, so Failed is 2 here but 3 for rewarded videos; a number from
    // one enum cannot be read as the other.
    struct Interstitial {
        engine::InterstitialAdEvent engine;
        InterstitialEvent game;
        int value;
    };
    for (const Interstitial& c :
         {Interstitial{engine::InterstitialAdEvent::Opened, InterstitialEvent::Opened, 0},
          Interstitial{engine::InterstitialAdEvent::Closed, InterstitialEvent::Closed, 1},
          Interstitial{engine::InterstitialAdEvent::Failed, InterstitialEvent::Failed, 2}}) {
        EXPECT_EQ(ToInterstitialEvent(c.engine), c.game) << c.value;
        EXPECT_EQ(static_cast<int>(c.game), c.value);
    }
    // Banner events have no conversion in this test; just the number of this one enumerator is
    // held fixed.
    EXPECT_EQ(static_cast<int>(BannerEvent::Dismissed), 3);
}

} // namespace
