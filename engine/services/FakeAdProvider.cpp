#include "engine/services/FakeAdProvider.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/AdTicker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace engine {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6"; // U+2026

// "Pretend video 3…", then "3…2…", then "3…2…1": one more step for each second gone.
std::string CountdownText(bool rewarded, double elapsed) {
    std::string text = rewarded ? "Pretend video " : "Pretend interstitial ";
    const int steps = elapsed < 1 ? 1 : elapsed < 2 ? 2 : 3;
    for (int i = 0; i < steps; ++i) {
        if (i > 0) text += kEllipsis;
        text += static_cast<char>('3' - i);
    }
    if (steps < 3) text += kEllipsis;
    return text;
}

Object& AddLayer(Object& parent, const char* name, const RectTransformDef& rect) {
    Object& layer = parent.CreateChild(name);
    layer.AddComponent<RectTransform>(rect);
    return layer;
}

Text& AddLabel(Object& parent, const char* name, const RectTransformDef& rect, float size, Color color) {
    Text& label = AddLayer(parent, name, rect).AddComponent<Text>();
    label.fontSize = size;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

} // namespace

void FakeAdProvider::Install(World& world) {
    world.GetPlatform().SetAds(std::make_unique<FakeAdProvider>());
    AdTicker::Of(world);
}

bool FakeAdProvider::ShowRewardedVideo(std::function<void(AdEvent)> callback, const std::string& location) {
    if (m_show) {
        Log::Info("FakeAdProvider: refused a rewarded video at \"" + location + "\" while another ad shows");
        return false;
    }
    Log::Info("FakeAdProvider: rewarded video at \"" + location + "\"");
    m_show = Show{.rewarded = true, .callback = std::move(callback), .location = location};
    return true;
}

void FakeAdProvider::ShowInterstitial() {
    if (m_show) {
        interstitialEvents(InterstitialAdEvent::Failed);
        return;
    }
    Log::Info("FakeAdProvider: interstitial");
    m_show = Show{.rewarded = false};
}

void FakeAdProvider::Update(World& world) {
    if (!m_show) return;
    if (!m_show->opened) {
        Open(world);
        return;
    }
    const double elapsed = world.GetTime().unscaledTime - m_show->openedAt;
    // A little slack: frames of 1/60 s add up to 3 s only up to rounding.
    if (elapsed + 1e-6 >= kDuration) {
        Finish(world);
        return;
    }
    if (Text* countdown = m_show->countdown.Get()) countdown->text = CountdownText(m_show->rewarded, elapsed);
}

void FakeAdProvider::Open(World& world) {
    Show& show = *m_show;
    show.opened = true;
    show.openedAt = world.GetTime().unscaledTime;

    Object& overlay = world.CreateObject("PretendAd");
    world.DontDestroyOnLoad(overlay); // a scene load does not cut the ad short
    overlay.AddComponent<Canvas>().sortingOrder = kSortingOrder;
    const RectTransformDef whole{.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .sizeDelta = {0.f, 0.f}};
    // The backdrop catches the pointer, so nothing below it can be pressed while the ad shows.
    AddLayer(overlay, "Backdrop", whole).AddComponent<Image>().color = Color(0.04f, 0.05f, 0.08f, 0.94f);
    show.countdown = &AddLabel(overlay, "Countdown", whole, 72, Color(1, 1, 1));
    show.countdown->text = CountdownText(show.rewarded, 0);
    const RectTransformDef lower{
        .anchorMin = {0.f, 0.3f}, .anchorMax = {1.f, 0.3f}, .sizeDelta = {0.f, 80.f}};
    AddLabel(overlay, "Location", lower, 40, Color(0.7f, 0.72f, 0.78f)).text =
        show.rewarded ? "rewarded video at \"" + show.location + "\"" : std::string("interstitial");
    show.overlay = overlay;

    if (!show.rewarded) {
        interstitialEvents(InterstitialAdEvent::Opened);
        return;
    }
    // A copy: the callback may ask for the next ad, which must not replace the function it runs in.
    if (const auto callback = show.callback) callback(AdEvent::Opened);
}

void FakeAdProvider::Finish(World& world) {
    const Show show = std::move(*m_show);
    m_show.reset(); // the callbacks below may already ask for the next ad
    if (Object* overlay = show.overlay.Get()) world.Destroy(*overlay);
    if (!show.rewarded) {
        interstitialEvents(InterstitialAdEvent::Closed);
        return;
    }
    if (!show.callback) return;
    show.callback(AdEvent::Rewarded);
    show.callback(AdEvent::Closed);
}

} // namespace engine
