/*
 * Translates the engine's ad events into the game's own enumerations, so that screens depend on
 * the game's values alone.
 */
#include "game/app/ads/AdsManagement.h"

namespace AdsManagement {

RewardedVideoEvent ToRewardedVideoEvent(engine::AdEvent event) {
    switch (event) {
    case engine::AdEvent::Opened:
        return RewardedVideoEvent::Opened;
    case engine::AdEvent::Closed:
        return RewardedVideoEvent::Closed;
    case engine::AdEvent::Rewarded:
        return RewardedVideoEvent::Rewarded;
    case engine::AdEvent::Failed:
        // Failed shares the return below the switch with any value outside the enumeration.
        // Without a default label, compilers can warn when an enumerator is left unhandled.
        break;
    }
    return RewardedVideoEvent::Failed;
}

InterstitialEvent ToInterstitialEvent(engine::InterstitialAdEvent event) {
    switch (event) {
    case engine::InterstitialAdEvent::Opened:
        return InterstitialEvent::Opened;
    case engine::InterstitialAdEvent::Closed:
        return InterstitialEvent::Closed;
    case engine::InterstitialAdEvent::Failed:
        break;
    }
    return InterstitialEvent::Failed;
}

} // namespace AdsManagement
