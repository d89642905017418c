// The driver runs a script through the same paths as the machine: what the game sees frame by
// frame for each command, clicks on named buttons and the reasons a click cannot happen.
#include "main/automation/ScriptRunner.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/engine/UiWorld.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using dentist::automation::ParseScript;

// What the game sees of the input each frame, and the application's pauses.
class InputRecorder : public engine::Component {
public:
    // The defaults describe an idle frame, so an expected frame names only what differs and {}
    // means that nothing happened. The defaulted comparison lets a test compare whole recordings
    // at once.
    struct Frame {
        bool held = false, down = false, up = false, back = false;
        glm::vec2 at{0.f}; // while touching, to the nearest pixel
        float horizontal = 0;
        friend bool operator==(const Frame&, const Frame&) = default;
    };
    std::vector<Frame> frames;
    std::vector<bool> pauses;

protected:
    void OnUpdate() override {
        const engine::Input& input = engine::Input::Of(GetWorld());
        // On the release frame the pointer is no longer held but its position still matters, so
        // GetPointerUp counts as touching. On other frames the position is recorded as zero, which
        // keeps a leftover position out of the comparison.
        const bool touching = input.GetPointer() || input.GetPointerUp();
        frames.push_back({input.GetPointer(), input.GetPointerDown(), input.GetPointerUp(),
                          input.GetBackDown(),
                          touching ? glm::round(input.PointerPosition()) : glm::vec2(0.f),
                          input.GetAxisRaw("Horizontal")});
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// A screen with buttons in every condition a click can meet, and a recorder of the input. A run
// ends with a quit, so each run gets a screen of its own.
struct Screen {
    // Positions are the lower left corners in canvas pixels. Locked is not interactable, Ghost is
    // hidden by its parent's zero alpha, and Under spans x 100 to 300 and y 400 to 500, wholly
    // inside Cover, which spans 50 to 450 and 350 to 550. Cover is placed after Under, so it lies
    // on top, and its Image alone is enough to block the click.
    Screen() {
        AddButton(canvas, "Play", "PLAY", {100, 100}).onClick.Add([this] { ++playClicks; });
        AddButton(canvas, "Locked", "", {400, 100}).interactable = false;
        auto& faded = ui.Place(canvas, "Faded", {0, 0}, {1080, 1920});
        faded.AddComponent<engine::CanvasGroup>().alpha = 0;
        AddButton(faded, "Ghost", "", {700, 100});
        AddButton(canvas, "Under", "", {100, 400});
        ui.Place(canvas, "Cover", {50, 350}, {400, 200}).AddComponent<engine::Image>();
    }

    // An empty label adds no Text child, so the button can be found by its object name only and a
    // dump gives "" as its label.
    engine::Button& AddButton(engine::Object& parent, const char* name, const char* label, glm::vec2 at) {
        auto& object = ui.Place(parent, name, at, {200, 100});
        object.AddComponent<engine::Image>();
        if (*label) ui.Place(object, "Label", {0, 0}, {200, 100}).AddComponent<engine::Text>().text = label;
        return object.AddComponent<engine::Button>();
    }

    // Runs `text`; the error, "" when it ran through.
    std::string Run(const std::string& text) {
        const auto parse = ParseScript(text, "t.script");
        EXPECT_EQ(parse.error, "");
        // The runner advances the world only through the given step function, so the recorder's
        // frame count is exactly the number of frames the script took.
        dentist::automation::ScriptRunner runner({&world, [this] { ui.w.Step(); }, {}},
                                                 [this](const std::string& line) { dumps.push_back(line); });
        std::string error;
        const bool ran = runner.Run(parse.script, error);
        // The two ways of reporting failure have to agree: Run returns false exactly when it
        // leaves an error text.
        EXPECT_EQ(ran, error.empty());
        EXPECT_TRUE(world.GetPlatform().QuitRequested()) << "a run always ends with the normal quit";
        return error;
    }

    // Members are initialised in the order of their declaration. The world, canvas and recorder
    // all come from ui, so it has to stay first, and the constructor body needs canvas ready.
    testing_support::UiWorld ui;
    engine::World& world = *ui.w.world;
    engine::Object& canvas = ui.MakeCanvas("Screen");
    InputRecorder& recorder = ui.w.Create("recorder").AddComponent<InputRecorder>();
    int playClicks = 0;
    std::vector<std::string> dumps;
};

using Frame = InputRecorder::Frame;

// Script fractions count from the top left, so tap 0.25 0.1 on 1080 by 1920 lands at x 0.25 * 1080
// = 270 and y (1 - 0.1) * 1920 = 1728.
TEST(ScriptRunnerTest, PointerCommandsReachTheGameFrameByFrameInPixelsFromTheBottomLeft) {
    struct Case {
        const char* script;
        std::vector<Frame> frames;
    };
    // At 60 frames a second 0.05 seconds are 3 frames. The drag therefore presses at its start,
    // moves in three equal steps of 360 and 320 pixels, and releases on a fifth frame at the end
    // point. The axis key holds its value for 3 frames and reads 0 on the next, while back lasts a
    // single frame. A move or release shows only once a following frame runs.
    const Case cases[] = {
        {"tap 0.25 0.1", {{.held = true, .down = true, .at = {270, 1728}}, {.up = true, .at = {270, 1728}}}},
        {"drag 0 0 1 0.5 0.05",
         {{.held = true, .down = true, .at = {0, 1920}},
          {.held = true, .at = {360, 1600}},
          {.held = true, .at = {720, 1280}},
          {.held = true, .at = {1080, 960}},
          {.up = true, .at = {1080, 960}}}},
        {"press 0.5 0.5\nframes 1\nmove 1 1\nframes 1\nrelease\nframes 1",
         {{.held = true, .down = true, .at = {540, 960}},
          {.held = true, .at = {1080, 0}},
          {.up = true, .at = {1080, 0}}}},
        {"key horizontal -1 0.05\nframes 1",
         {{.horizontal = -1}, {.horizontal = -1}, {.horizontal = -1}, {.horizontal = 0}}},
        {"key back\nframes 1", {{.back = true}, {}}},
        {"wait 0.05", {{}, {}, {}}},
    };
    for (const Case& c : cases) {
        Screen screen;
        ASSERT_EQ(screen.Run(c.script), "") << c.script;
        EXPECT_EQ(screen.recorder.frames, c.frames) << c.script;
    }
}

// The first click finds the button by its object name, the second by the text of its child.
TEST(ScriptRunnerTest, ClickTapsTheNamedButtonByObjectNameOrLabel) {
    Screen screen;
    ASSERT_EQ(screen.Run("click Play\nclick PLAY"), "");
    EXPECT_EQ(screen.playClicks, 2);
    EXPECT_EQ(screen.recorder.frames.size(), 4u) << "press, one frame, release, one frame: each";
}

// A button under a fully faded group is reported just like one that does not exist, whereas locked
// and covered buttons each get their own reason.
TEST(ScriptRunnerTest, AClickThatCannotHappenStopsTheRunAtItsLine) {
    struct Case {
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        {"Missing", R"(t.script:2: no button "Missing" is shown)"},
        {"Locked", R"(t.script:2: button "Locked" is not interactable)"},
        {"Ghost", R"(t.script:2: no button "Ghost" is shown)"},
        {"Under", R"(t.script:2: button "Under" is covered by "Cover")"},
    };
    for (const Case& c : cases) {
        Screen screen;
        EXPECT_EQ(screen.Run(std::string("frames 1\nclick ") + c.name + "\nframes 5"), c.error);
        EXPECT_EQ(screen.recorder.frames.size(), 1u) << "nothing runs after the failed line";
    }
}

// The pause drops the held pointer, and the game sees that as a release on the next frame. Frames
// go on while paused, so the recorder gets three: pressed, released, idle.
TEST(ScriptRunnerTest, PauseLiftsThePointerAndTheClockMovesOn) {
    Screen screen;
    engine::DeviceClock& clock = screen.world.GetPlatform().Clock();
    const double before = clock.NowUtcSeconds();
    ASSERT_EQ(screen.Run("press 0.5 0.5\nframes 1\npause\nframes 1\nclock +7200\nresume\nframes 1"), "");
    EXPECT_EQ(screen.recorder.pauses, (std::vector<bool>{true, false}));
    ASSERT_EQ(screen.recorder.frames.size(), 3u);
    EXPECT_TRUE(screen.recorder.frames[1].up) << "nothing stays held in the background";
    EXPECT_FALSE(screen.recorder.frames[2].held);
    // Each frame moves the device clock by a sixtieth of a second, so the total is 7200 + 0.05
    // seconds.
    EXPECT_NEAR(clock.NowUtcSeconds() - before, 7200 + 3 / 60.0, 1e-6) << "the move and three frames";
}

// The last line would fail with a missing button if it ran, so the empty error proves the stop as
// much as the frame count does.
TEST(ScriptRunnerTest, QuitEndsTheRunAndTheLinesAfterItDoNotRun) {
    Screen screen;
    ASSERT_EQ(screen.Run("frames 2\nquit\nframes 5\nclick Missing"), "");
    EXPECT_EQ(screen.recorder.frames.size(), 2u);
}

TEST(ScriptRunnerTest, DumpListsTheShownTextsAndButtons) {
    Screen screen;
    ASSERT_EQ(screen.Run("frames 1\ndump"), "");
    ASSERT_EQ(screen.dumps.size(), 1u);
    const auto state = nlohmann::json::parse(screen.dumps[0]);
    EXPECT_EQ(state["frame"], 1);
    ASSERT_EQ(state["screens"].size(), 1u);
    const auto& shown = state["screens"][0];
    EXPECT_EQ(shown["canvas"], "Screen");
    EXPECT_EQ(shown["texts"], nlohmann::json::array({"PLAY"})) << "the faded branch shows nothing";
    std::vector<std::string> buttons;
    // Joins name, lock mark and label into one string. An empty label leaves a trailing space,
    // hence "Under " in the expected list.
    for (const auto& button : shown["buttons"])
        buttons.push_back(button["name"].get<std::string>() + (button["interactable"] ? "" : " (locked)") +
                          " " + button["label"].get<std::string>());
    // A dump lists buttons that cannot be clicked as well: Locked is marked and the covered Under
    // looks like any other. Only Ghost is left out, as it is not shown.
    EXPECT_EQ(buttons, (std::vector<std::string>{"Play PLAY", "Locked (locked) ", "Under "}));
    const auto& play = shown["buttons"][0]["at"];
    // The dump gives the centre of the button. Play starts at (100, 100) and measures 200 by 100,
    // so its centre is (200, 150) from the bottom left, and y is flipped to count from the top.
    EXPECT_FLOAT_EQ(play[0].get<float>(), 200.f / 1080);
    EXPECT_FLOAT_EQ(play[1].get<float>(), 1 - 150.f / 1920) << "script coordinates: from the top-left";
}

} // namespace
