#pragma once
// The ad events as the game's screens see them, and their translation from the engine's provider.

#include "engine/services/AdProvider.h"

namespace AdsManagement {

enum class RewardedVideoEvent { Opened = 0, Closed = 1, Rewarded = 2, Failed = 3 };
enum class InterstitialEvent { Opened = 0, Closed = 1, Failed = 2 };
enum class BannerEvent { Loaded = 0, LoadFailed = 1, Clicked = 2, Dismissed = 3 };

RewardedVideoEvent ToRewardedVideoEvent(engine::AdEvent event);
InterstitialEvent ToInterstitialEvent(engine::InterstitialAdEvent event);

} // namespace AdsManagement
