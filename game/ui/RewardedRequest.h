#pragma once
// One screen's rewarded video: asks the main scene for it and remembers that it is pending, so that
// only a reward reported while the screen still waits for it pays out, once.

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace AdsManagement {
enum class RewardedVideoEvent;
} // namespace AdsManagement

namespace Tandor::UI {

class RewardedRequest {
public:
    // Asks for `location`'s video, its events reaching (screen->*handler) only while `screen` lives.
    // False without a main scene (then nothing is pending) or when no video is shown (still pending).
    template <class Screen>
    bool Ask(Screen* screen, void (Screen::*handler)(AdsManagement::RewardedVideoEvent),
             const std::string& location) {
        return Show(
            [target = engine::Ref<Screen>(screen), handler](AdsManagement::RewardedVideoEvent event) {
                if (Screen* alive = target.Get()) (alive->*handler)(event);
            },
            location);
    }

    bool Granted(AdsManagement::RewardedVideoEvent event); // true for a pending Rewarded; no longer pending
    void Forget() { m_pending = false; }                    // a later event grants nothing
    bool Pending() const { return m_pending; }

private:
    bool Show(std::function<void(AdsManagement::RewardedVideoEvent)> callback, const std::string& location);

    bool m_pending = false;
};

} // namespace Tandor::UI
