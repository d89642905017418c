#pragma once
// The development provider (--fake-ads): every request plays a pretend ad, a dark overlay over the
// whole screen counting "Pretend video 3…2…1" down for 3 s of real (unscaled) time, one at a time.
// A rewarded video reports Opened in the first frame update after the request, then Rewarded and
// Closed when the time is up; an interstitial raises Opened and Closed the same way. The overlay
// is a canvas object of its own, kept across scene loads and destroyed when the ad ends. A rewarded
// video is available whenever no ad shows.

#include "engine/core/Ref.h"
#include "engine/services/AdProvider.h"

#include <optional>

namespace engine {

class Object;
class Text;

class FakeAdProvider : public AdProvider {
public:
    static constexpr double kDuration = 3;      // seconds of unscaled time
    static constexpr int kSortingOrder = 30000; // above every canvas of the game

    // Makes the world's platform use a new FakeAdProvider and ticks it each frame.
    static void Install(World& world);

    bool ShowRewardedVideo(std::function<void(AdEvent)> callback, const std::string& location) override;
    bool IsRewardedVideoAvailable() const override { return !Showing(); } // one ad at a time
    void ShowInterstitial() override; // raises Failed at once while another ad shows
    void Update(World& world) override;

    bool Showing() const { return m_show.has_value(); } // requested and not yet closed

private:
    struct Show {
        bool rewarded = false; // else an interstitial
        std::function<void(AdEvent)> callback{};
        std::string location{};
        bool opened = false;
        double openedAt = 0; // the world's unscaled time
        Ref<Object> overlay{};
        Ref<Text> countdown{};
    };

    void Open(World& world);
    void Finish(World& world);

    std::optional<Show> m_show;
};

} // namespace engine
