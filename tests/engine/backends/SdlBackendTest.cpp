// The window backend's side of input and lifecycle: SDL events, pushed into its queue offscreen,
// arrive in engine::Input, the application pause and the quit request as the game reads them.
// Skipped (saying why) where no GL context can be made.
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "support/engine/HeadlessWorld.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the game hears of the application's lifecycle.
class PauseLog : public engine::Component {
public:
    // Holds the pause values in the order they were heard, so a test can compare the whole
    // sequence and would notice a repeated or missing call.
    std::vector<bool> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// The sides differ, so swapped axes would show. The finger fractions used below are exact in
// binary, so positions such as 0.125 * 160 = 20 can be compared with EXPECT_EQ.
constexpr int kWidth = 90;
constexpr int kHeight = 160;

class SdlBackendTest : public testing::Test {
protected:
    // GTEST_SKIP returns from here and keeps the test body from running, so the tests use
    // `backend` without checking it for null.
    void SetUp() override {
        engine::SdlBackendSettings settings;
        settings.offscreen = true;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.fixedFrameTime = 1.f / 60.f;
        std::string error;
        backend = engine::SdlBackend::Create(*w.world, settings, error);
        if (!backend) GTEST_SKIP() << "no offscreen GL context: " << error;
    }

    // Takes a copy so that it can stamp the time. The event is only queued: a test sees its effect
    // after the next RunFrame. SDL_PushEvent returns 1 when queued, 0 when filtered out and a
    // negative value on failure. The ASSERT leaves this helper alone, not the calling test.
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the member filled in has to be the one that belongs to `type`.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        Push(event);
    }
    // Positions are fractions of the window, 0 to 1, with y counted down from the top as SDL
    // reports touches.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    // Fills in the keycode alone; the scancode and the modifiers stay zero.
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        Push(event);
    }
    void Window(SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(what);
        Push(event);
    }
    engine::Input& In() { return engine::Input::Of(*w.world); }

    // Declared before `backend`, which is created from this world: members are destroyed in
    // reverse order, so the backend goes first.
    testing_support::HeadlessWorld w;
    std::unique_ptr<engine::SdlBackend> backend;
};

TEST_F(SdlBackendTest, TheScreenIsTheDrawable) {
    EXPECT_EQ(In().ScreenWidth(), kWidth);
    EXPECT_EQ(In().ScreenHeight(), kHeight);
    EXPECT_EQ(backend->GetRenderer().ScreenWidth(), kWidth);
    EXPECT_EQ(backend->GetRenderer().ScreenHeight(), kHeight);
}

TEST_F(SdlBackendTest, TheMouseIsThePrimaryPointerInPixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEMOTION, 5, 5); // not pressed: no pointer
    backend->RunFrame();
    EXPECT_EQ(In().TouchCount(), 0);

    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    backend->RunFrame();
    EXPECT_TRUE(In().GetPointerDown());
    // SDL counts y down from the top edge and Input up from the bottom, so 20 becomes 160 - 20 =
    // 140.
    EXPECT_EQ(In().PointerPosition(), glm::vec2(10, kHeight - 20));
    ASSERT_EQ(In().TouchCount(), 1);
    EXPECT_EQ(In().Touches()[0].fingerId, 0);

    Mouse(SDL_MOUSEMOTION, 30, 40);
    backend->RunFrame();
    EXPECT_TRUE(In().GetPointer());
    EXPECT_EQ(In().PointerPosition(), glm::vec2(30, kHeight - 40));

    Mouse(SDL_MOUSEBUTTONUP, 30, 40);
    backend->RunFrame();
    EXPECT_TRUE(In().GetPointerUp());
    EXPECT_FALSE(In().GetPointer());
}

TEST_F(SdlBackendTest, FingersArePointersOfTheirOwn) {
    Finger(SDL_FINGERDOWN, 700, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 900, 0.125f, 0.875f);
    backend->RunFrame();
    ASSERT_EQ(In().TouchCount(), 2);
    // SDL's ids 700 and 900 arrive as 1 and 2, in the order the fingers touched; 0 is the id the
    // mouse gets in the test above.
    EXPECT_EQ(In().Touches()[0].fingerId, 1);
    // Half of 90 is 45, and 0.25 from the top is 0.75 from the bottom, 120 of 160.
    EXPECT_EQ(In().Touches()[0].position, glm::vec2(0.5f * kWidth, 0.75f * kHeight));
    EXPECT_EQ(In().Touches()[1].fingerId, 2);
    EXPECT_EQ(In().PointerPosition(), glm::vec2(0.5f * kWidth, 0.75f * kHeight)) << "the first is primary";

    Finger(SDL_FINGERMOTION, 900, 0.25f, 0.875f);
    Finger(SDL_FINGERUP, 700, 0.5f, 0.25f);
    backend->RunFrame();
    // The primary pointer was finger 700, so its release counts as pointer up although finger 900
    // is still down.
    EXPECT_TRUE(In().GetPointerUp());
    ASSERT_EQ(In().TouchCount(), 2); // the released one stays for this frame, phase Ended
    EXPECT_EQ(In().Touches()[0].phase, engine::TouchPhase::Ended);
    // Finger 900 keeps index 1 because the ended touch is still listed before it. Its new position
    // is 22.5, 20.
    EXPECT_EQ(In().Touches()[1].position, glm::vec2(0.25f * kWidth, 0.125f * kHeight));
}

TEST_F(SdlBackendTest, KeysGiveTheBackKeyAndTheRawAxes) {
    struct Step {
        Uint32 type;
        SDL_Keycode key;
        float horizontal;
        float vertical;
        bool back;
    };
    // Keys stay held from one step to the next, so the order matters. Right gives 1, Left pressed
    // as well cancels it to 0, and releasing Right leaves Left's -1. In the same way Down pressed
    // while Up is held brings the vertical axis from 1 to 0.
    const Step steps[] = {
        {SDL_KEYDOWN, SDLK_RIGHT, 1, 0, false}, {SDL_KEYDOWN, SDLK_LEFT, 0, 0, false},
        {SDL_KEYUP, SDLK_RIGHT, -1, 0, false},  {SDL_KEYDOWN, SDLK_UP, -1, 1, false},
        {SDL_KEYUP, SDLK_LEFT, 0, 1, false},    {SDL_KEYDOWN, SDLK_DOWN, 0, 0, false},
        {SDL_KEYDOWN, SDLK_ESCAPE, 0, 0, true}, {SDL_KEYUP, SDLK_ESCAPE, 0, 0, false},
    };
    for (const Step& step : steps) {
        Key(step.type, step.key);
        backend->RunFrame();
        const std::string shown =
            std::string(SDL_GetKeyName(step.key)) + (step.type == SDL_KEYDOWN ? " down" : " up");
        EXPECT_EQ(In().GetAxisRaw("Horizontal"), step.horizontal) << shown;
        EXPECT_EQ(In().GetAxisRaw("Vertical"), step.vertical) << shown;
        EXPECT_EQ(In().GetBackDown(), step.back) << shown;
    }
}

TEST_F(SdlBackendTest, FocusAndMinimisingPauseTheApplicationAndClosingQuits) {
    auto& log = w.Create("Log").AddComponent<PauseLog>();
    // Holds the pointer before focus is lost; without this press the GetPointer check below would
    // pass with nothing to release.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    backend->RunFrame();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    backend->RunFrame();
    EXPECT_TRUE(w.world->ApplicationPaused());
    EXPECT_FALSE(In().GetPointer()) << "nothing stays held while away";

    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    backend->RunFrame();
    EXPECT_FALSE(w.world->ApplicationPaused());

    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_RESTORED); // the frame waits while minimised, so both come in one go
    backend->RunFrame();
    EXPECT_FALSE(w.world->ApplicationPaused());
    // The second true and false come from the single frame that took both window events: each one
    // is passed on, not just the state they end in.
    EXPECT_EQ(log.heard, (std::vector<bool>{true, false, true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // RunFrames returns how many frames it ran: ten are asked for, and the pending quit stops it
    // after one.
    EXPECT_EQ(backend->RunFrames(10), 1) << "the frame of the close request is the last";
    EXPECT_TRUE(w.platform->QuitRequested());
}

// Fixed frames step the device clock with the run's time, so that pictures and saves are the same
// on any machine; measured frames leave it on the machine's real time.
TEST(SdlBackendClockTest, FixedFramesStepTheDeviceClockAndMeasuredOnesLeaveItOnRealTime) {
    for (const float fixedFrameTime : {1.f / 60.f, 0.f}) {
        SCOPED_TRACE(fixedFrameTime > 0 ? "fixed" : "measured");
        // A new world for each pass, so the clock setting of the fixed run can't carry over into
        // the measured one. It is declared before the backend and therefore outlives it.
        testing_support::HeadlessWorld w;
        engine::SdlBackendSettings settings;
        settings.offscreen = true;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.fixedFrameTime = fixedFrameTime;
        std::string error;
        const auto backend = engine::SdlBackend::Create(*w.world, settings, error);
        if (!backend) GTEST_SKIP() << "no offscreen GL context: " << error;
        engine::DeviceClock& clock = w.platform->Clock();
        EXPECT_EQ(clock.FollowsRealTime(), fixedFrameTime == 0);
        // How far a measured run moves the clock depends on the machine, so there is no figure to
        // check.
        if (fixedFrameTime == 0) continue;
        const double start = clock.NowUtcSeconds();
        backend->RunFrames(120);
        // 120 frames of 1/60 s make 2 s. The float 1/60 is off by about 1e-9, which adds up to
        // about 1e-7 over the run, within the tolerance.
        EXPECT_NEAR(clock.NowUtcSeconds() - start, 2.0, 1e-6);
        EXPECT_NEAR(backend->RealTime(), 2.0, 1e-6);
    }
}

} // namespace
