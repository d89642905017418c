// The push button: press, release and click scales, the hold repeat, the interactable state with
// its overlay, fading, the icon, the idle animations, the ad button and copies.
#include "UiFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/FakeAdProvider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/app/ApplicationManager.h"
#include "game/ui/UISounds.h"
#include "support/engine/ScopedHandler.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ui_testing {
namespace {

using Tandor::UI::PushButton;

// Tests one button at a time through real pointer input, then reads its scale, click count, fade,
// overlay and sound plays. Build creates the button under a hidden holder, applies the test's
// settings and shows it, so the settings are in place before the button starts. Time moves in
// steps of 1/60 s, and the frame counts in the tests are chosen around the delays and durations
// being checked. Ad button tests reach the button through the static availability event, raised by
// hand or by the pretend provider.
constexpr glm::vec2 kAt = UiFixture::kPanelButtonAt;
// A point away from the button, for releases that must not count as clicks.
constexpr glm::vec2 kOff{540, 300};

// Adds a click sound source and a click counter to the shared fixture. The source belongs to the
// UISounds component made here, so its play count shows whether a button asked for the sound.
class PushButtonTest : public UiFixture {
protected:
    PushButtonTest() {
        auto& sounds = buttonScreen->CreateChild("sounds");
        auto clip = std::make_shared<const engine::AudioClip>(std::vector<float>(480, 0.5f), 1, 48000);
        click = &sounds.AddComponent<engine::AudioSource>(engine::AudioSource::Definition{.clip = clip});
        sounds.AddComponent<Tandor::UI::UISounds>().m_clicSound = click;
    }

    // A button built hidden, set up by `setUp`, then shown, as the content makes one.
    template <class SetUp>
    PushButton& Build(SetUp setUp) {
        // A separate holder is switched off and on instead of the button, so the button's own
        // active flag is left alone and the test can hide everything through the parent.
        auto& holder = buttonScreen->CreateChild("holder");
        holder.SetActive(false);
        PushButton& made = MakeButton(holder, "button", kAt);
        // The counter is attached before setUp runs, so it hears clicks from the first showing
        // onward; a test that builds several buttons has to reset it.
        made.onClick.Add([this] { ++clicks; });
        setUp(made);
        holder.SetActive(true);
        Step();
        return made;
    }
    PushButton& Build() {
        return Build([](PushButton&) {});
    }
    // Press and bounce move a separate animation transform, so the scale is read there and not on
    // the button's own transform.
    static float Scale(const PushButton& b) { return b.m_animationTransform->GetTransform().localScale.x; }
    // The largest and the last scale over `frames` frames.
    std::pair<float, float> Track(const PushButton& b, int frames) {
        // The scale before the first frame takes part in the maximum, so a press that is still
        // squashed at 0.85 does not raise the result.
        float largest = Scale(b);
        for (int i = 0; i < frames; ++i) {
            Step();
            largest = std::max(largest, Scale(b));
        }
        return {largest, Scale(b)};
    }

    engine::AudioSource* click = nullptr;
    int clicks = 0;
};

TEST_F(PushButtonTest, APressSquashesAndTheReleaseBouncesBack) {
    struct Case {
        const char* what;
        glm::vec2 releaseAt;
        int clicks;
        float peak; // after the release
    };
    const Case cases[] = {
        {"released over it: back to 1, overshooting to 1.1 with the click", kAt, 1, 1.1f},
        {"released off it: back to 1, no click", kOff, 0, 1.f},
    };
    for (const Case& c : cases) {
        PushButton& b = Build();
        clicks = 0;
        // The play count runs on over both cases, so each case compares its own difference.
        const int sounds = click->PlayCount();
        Press(kAt);
        // Ten frames, about 0.17 s, are enough for the squash to settle at 0.85.
        Step(10);
        EXPECT_NEAR(Scale(b), 0.85f, 1e-4f) << c.what;
        // In the second case the pointer leaves the button while still down, so the release lands
        // elsewhere and must give neither click nor sound.
        input.MovePointer(0, c.releaseAt);
        Release();
        const auto [peak, last] = Track(b, 12);
        EXPECT_NEAR(peak, c.peak, 0.01f) << c.what;
        EXPECT_FLOAT_EQ(last, 1.f) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(click->PlayCount() - sounds, c.clicks) << c.what;
        // The next button is built at the same place; hiding this one keeps it from taking the
        // next press.
        b.GetObject().Parent()->SetActive(false);
    }
}

TEST_F(PushButtonTest, AHeldPressRepeatsAfterTheDelayAtTheFrequency) {
    PushButton& b = Build([](PushButton& made) {
        made.m_repeatOnHold = true;
        made.m_holdDelay = 0.5f;
        made.m_holdFrequency = 0.2f;
    });
    std::vector<int> clickFrames; // frames held when each repeat came, the press's frame counting 1
    // Declared outside the loop because the listener reads it by reference to note the current
    // frame.
    int held = 0;
    b.onClick.Add([&] { clickFrames.push_back(held); });
    input.PressPointer(0, kAt);
    // Sixty frames hold exactly three repeats: the third comes at frame 31 + 13 + 13 = 57 at the
    // latest, and a fourth at 30 + 12 + 12 + 12 = 66 at the earliest.
    for (held = 1; held <= 60; ++held)
        Step();
    // 1/60 s frames: the delay is reached at frame 30 (31 when the sum of frame times falls short),
    // then a repeat comes once more than 0.2 s passed (12 or 13 frames).
    ASSERT_EQ(clickFrames.size(), 3u);
    EXPECT_TRUE(clickFrames[0] == 30 || clickFrames[0] == 31) << clickFrames[0];
    for (std::size_t i = 1; i < clickFrames.size(); ++i) {
        const int gap = clickFrames[i] - clickFrames[i - 1];
        EXPECT_TRUE(gap == 12 || gap == 13) << gap;
    }
    EXPECT_EQ(clicks, 3);
    Release(); // over the button: the toolkit's own click as well
    EXPECT_EQ(clicks, 4);
    // One second is twice the hold delay, so a hold that was still active would have repeated by
    // now.
    Step(60);
    EXPECT_EQ(clicks, 4); // the release ended the hold
}

TEST_F(PushButtonTest, APressOnANonInteractableButtonDoesNothing) {
    PushButton& b = Build([](PushButton& made) {
        made.m_repeatOnHold = true;
        made.m_holdDelay = 0.1f;
        made.m_holdFrequency = 0.1f;
        made.m_disableImage = &made.GetObject().CreateChild("overlay").AddComponent<engine::Image>();
    });
    EXPECT_FALSE(b.m_disableImage->GetObject().ActiveSelf());
    b.isInteractable(false);
    EXPECT_TRUE(b.m_disableImage->GetObject().ActiveSelf());
    Press(kAt);
    // Half a second covers the 0.1 s delay and several repeats, so a hold that had started in
    // spite of the disabled state would show up in the click count.
    Step(30);
    EXPECT_FLOAT_EQ(Scale(b), 1.f);
    Release();
    Step(10);
    EXPECT_FLOAT_EQ(Scale(b), 1.f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(click->PlayCount(), 0);
}

TEST_F(PushButtonTest, OnlyAChangeOfTheInteractableStateIsRaised) {
    struct Case {
        bool from;
        bool to;
        std::vector<bool> raised;
    };
    const Case cases[] = {
        {true, true, {}},
        {true, false, {false}},
        {false, false, {}},
        {false, true, {true}},
    };
    PushButton& b = Build();
    for (const Case& c : cases) {
        // The starting state is set before the listener is added, so a change made here is not
        // recorded as part of the case.
        b.isInteractable(c.from);
        std::vector<bool> raised;
        const auto id = b.onInteractableChange.Add([&](bool value) { raised.push_back(value); });
        b.isInteractable(c.to);
        // The same button serves all four cases; a listener left behind would write into a vector
        // that is gone.
        b.onInteractableChange.Remove(id);
        EXPECT_EQ(raised, c.raised) << c.from << " -> " << c.to;
        EXPECT_EQ(b.isInteractable(), c.to);
    }
}

TEST_F(PushButtonTest, HideIsAtOnceForThePointerAndFadesOut) {
    PushButton& b = Build(
        [](PushButton& made) { made.m_fadeGroup = &made.GetObject().AddComponent<engine::CanvasGroup>(); });
    b.Hide(0.3f);
    EXPECT_FALSE(b.isInteractable());
    // Both checks come before a step: the button stops taking the pointer immediately, while the
    // fade takes its 0.3 s.
    EXPECT_FALSE(b.m_fadeGroup->blocksRaycasts);
    Step(9);
    EXPECT_GT(b.m_fadeGroup->alpha, 0.f); // still fading at 0.15 s
    // That makes 19 frames, about 0.32 s, just past the fade's end.
    Step(10);
    EXPECT_FLOAT_EQ(b.m_fadeGroup->alpha, 0.f);
    Tap(kAt);
    EXPECT_EQ(clicks, 0);

    b.Show(0.3f);
    // Twenty frames are about 0.33 s, enough for the fade back in, after which taps count again.
    Step(20);
    EXPECT_FLOAT_EQ(b.m_fadeGroup->alpha, 1.f);
    Tap(kAt);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PushButtonTest, TheIconObjectIsShownOnlyWithAPicture) {
    PushButton& b = Build();
    engine::Sprite picture{std::make_shared<engine::Texture2D>(4, 4)};
    // A sprite without a texture hides the whole icon object, so no blank image is left on the
    // button.
    b.icon(engine::Sprite{});
    EXPECT_FALSE(b.m_icon->GetObject().ActiveSelf());
    b.icon(picture);
    EXPECT_TRUE(b.m_icon->GetObject().ActiveSelf());
    EXPECT_EQ(b.icon().texture, picture.texture);
}

TEST_F(PushButtonTest, TheShineStartsAfterItsDelayAgainEachTimeTheButtonIsShown) {
    const glm::vec2 rest{-20, -50}; // half the streak's size below and left of its anchor
    PushButton& b = Build([&](PushButton& made) {
        made.m_isShining = true;
        auto& streak = made.GetObject().CreateChild("shine");
        streak.AddComponent<engine::RectTransform>(
            engine::RectTransformDef{{0, 0}, {0, 0}, {0.5f, 0.5f}, rest, {40, 100}});
        made.m_shineImage = &streak.AddComponent<engine::Image>();
    });
    auto& streak = *b.m_shineImage->GetObject().GetComponent<engine::RectTransform>();
    // The second pass repeats the same checks after a hide and a show, so a delay that ran only
    // once would fail there.
    for (int showing = 0; showing < 2; ++showing) {
        Step(25); // 0.45 s with the frame of the showing
        EXPECT_EQ(streak.anchoredPosition, rest) << showing;
        Step(30);
        EXPECT_GT(streak.anchoredPosition.x, rest.x) << showing;
        b.GetObject().SetActive(false);
        // Hiding puts the streak back at once, without a frame; otherwise the next showing would
        // start from the middle of the sweep.
        EXPECT_EQ(streak.anchoredPosition, rest) << showing;
        b.GetObject().SetActive(true);
        // Build also steps once after showing, so this frame gives both passes the same timing.
        Step();
    }
}

TEST_F(PushButtonTest, TheIdleBounceWaitsForItsDelayAndAPressStopsIt) {
    PushButton& b = Build([](PushButton& made) { made.m_isBouncing = true; });
    // The button must still be at rest here; the bounce then has to appear within the next 15
    // frames.
    Step(25);
    EXPECT_FLOAT_EQ(Scale(b), 1.f);
    const auto [peak, last] = Track(b, 15);
    EXPECT_GT(peak, 1.02f);
    (void)last;
    // The press comes while the idle bounce is running, and both animate the same transform, so
    // the bounce has to give way for the scale to settle at 0.85.
    Press(kAt);
    Step(10);
    EXPECT_NEAR(Scale(b), 0.85f, 1e-4f); // the squash, not the bounce
    // Stopping resets the scale to 1 immediately, with no step in between and the pointer still
    // down.
    b.StopBouncing();
    EXPECT_FLOAT_EQ(Scale(b), 1.f);
}

TEST_F(PushButtonTest, ADestroyedButtonLeavesNoPendingAnimationBehind) {
    PushButton& b = Build(); // started by hand: no idle setting stops them when it is hidden
    b.StartShining();
    b.StartBouncing();
    // Only the button is destroyed; its holder stays, so the lookup below searches an existing
    // parent.
    b.GetObject().Destroy();
    Step(90); // past both start delays, whose ends would call back into the button
    EXPECT_EQ(buttonScreen->FindChild("holder/button"), nullptr);
}

TEST_F(PushButtonTest, AnAdButtonFollowsRewardedVideoAvailability) {
    PushButton& b = Build([](PushButton& made) { made.m_adButton = true; });
    // With no video announced yet, the button starts disabled although nobody has disabled it.
    EXPECT_FALSE(b.isInteractable());
    // The event is raised by hand here, which stands for a provider's announcement.
    Tandor::ApplicationManager::onRewardedVideoAvailabilityChange(true);
    EXPECT_TRUE(b.isInteractable());
    // The button is enabled only when both the game's request and the video availability are true,
    // so false from either side disables it.
    b.isInteractable(false); // the game's request still counts
    EXPECT_FALSE(b.isInteractable());
    b.isInteractable(true);
    // The game's request is true again at this point, and losing the video alone is enough to
    // disable the button.
    Tandor::ApplicationManager::onRewardedVideoAvailabilityChange(false);
    EXPECT_FALSE(b.isInteractable());
    b.GetObject().Destroy();
    Step();
    // The destroyed button must have left the static event, or a later announcement would reach a
    // freed object.
    EXPECT_TRUE(Tandor::ApplicationManager::onRewardedVideoAvailabilityChange.Empty());
}

TEST_F(PushButtonTest, WithoutAProviderAnAdButtonStaysDisabled) {
    std::vector<bool> raised;
    testing_support::ScopedHandler<bool> heard(Tandor::ApplicationManager::onRewardedVideoAvailabilityChange,
                                               [&](bool available) { raised.push_back(available); });
    PushButton& b = Build([](PushButton& made) { made.m_adButton = true; });
    Step(60);
    EXPECT_FALSE(b.isInteractable());
    EXPECT_FALSE(Tandor::ApplicationManager::rewardedVideoAvailable());
    // The absence of a provider is not announced as a change, so listeners hear nothing at all.
    EXPECT_TRUE(raised.empty());
}

TEST_F(PushButtonTest, AnAdButtonEnablesWhileThePretendProviderHasAVideo) {
    std::vector<bool> raised;
    testing_support::ScopedHandler<bool> heard(Tandor::ApplicationManager::onRewardedVideoAvailabilityChange,
                                               [&](bool available) { raised.push_back(available); });
    PushButton& before = Build([](PushButton& made) { made.m_adButton = true; });
    engine::FakeAdProvider::Install(*game.world);
    // The provider's announcement arrives during this frame and enables the button that was
    // already on screen.
    Step();
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(before.isInteractable());
    // A button first shown after the announcement learns it when shown, its overlay gone too.
    PushButton& after = Build([](PushButton& made) {
        made.m_adButton = true;
        made.m_disableImage = &made.GetObject().CreateChild("overlay").AddComponent<engine::Image>();
    });
    EXPECT_TRUE(after.isInteractable());
    EXPECT_FALSE(after.m_disableImage->GetObject().ActiveSelf());

    // One ad at a time: while the video plays there is none to offer.
    ASSERT_TRUE(game.platform->GetAds().ShowRewardedVideo([](engine::AdEvent) {}, "revive"));
    Step();
    EXPECT_FALSE(before.isInteractable());
    EXPECT_FALSE(after.isInteractable());
    // The duration in seconds is turned into frames, with two frames to spare for the end of the
    // video and the new announcement.
    Step(static_cast<int>(engine::FakeAdProvider::kDuration * 60) + 2);
    EXPECT_TRUE(before.isInteractable());
    // Each change is announced once: available, taken by the running video, available again.
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
}

TEST_F(PushButtonTest, ACopyKeepsTheSettingsButNotTheListeners) {
    PushButton& original = Build([](PushButton& made) { made.m_holdDelay = 0.25f; });
    int originalClicks = 0;
    original.onClick.Add([&] { ++originalClicks; });
    // The copy shares the original's parent and position and lies above it, so the tap below
    // reaches the copy.
    auto& copyObject = game.world->Instantiate(original.GetObject(), buttonScreen); // on top of it
    auto& copy = *copyObject.GetComponent<PushButton>();
    EXPECT_TRUE(copy.m_bounceOnClick);
    EXPECT_EQ(copy.m_holdDelay, 0.25f);
    // The copied reference must point into the copy's own objects; if it still pointed at the
    // original, pressing the copy would animate the wrong button.
    EXPECT_TRUE(copy.m_animationTransform->GetObject().IsChildOf(copyObject));
    int copyClicks = 0;
    copy.onClick.Add([&] { ++copyClicks; });
    Tap(kAt);
    EXPECT_EQ(copyClicks, 1);
    // Build and this test both attached listeners to the original, so copying them along would
    // raise one of these two counts.
    EXPECT_EQ(originalClicks, 0);
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace ui_testing
