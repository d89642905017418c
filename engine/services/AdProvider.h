#pragma once
// The rewarded-video and interstitial provider. This base is the absent provider: it never shows
// anything, so a rewarded request answers false and never calls back. A provider that shows ads
// reports on the main thread during a frame (its Update, which AdTicker calls), never from inside
// the request itself.

#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace engine {

class World;

enum class AdEvent { Opened, Closed, Rewarded, Failed };
enum class InterstitialAdEvent { Opened, Closed, Failed };

class AdProvider {
public:
    virtual ~AdProvider() = default;

    // Asks for a rewarded video at `location` (a caller's name for the offer). True when one will
    // show: `callback` then hears Opened, Rewarded once it was watched, then Closed (or Failed).
    // False: nothing shows and `callback` is never called.
    virtual bool ShowRewardedVideo(std::function<void(AdEvent)> callback, const std::string& location);
    // Whether a rewarded request made now would show; the absent provider never has one.
    virtual bool IsRewardedVideoAvailable() const { return false; }
    // Shows an interstitial when the provider can; what happens is raised on `interstitialEvents`.
    virtual void ShowInterstitial() {}
    // Advances what is showing; called once per frame, after the components' per-frame steps.
    virtual void Update(World&) {}

    Event<InterstitialAdEvent> interstitialEvents;
};

} // namespace engine
