// The automation script's language: what each line becomes, and the message of each mistake with
// its line number, found before anything runs.
#include "main/automation/Script.h"
#include "main/automation/ScreenFractions.h"
#include "support/engine/HeadlessWorld.h"

#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dentist::automation::ParseScript;
using dentist::automation::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Builds an expected command from its kind and the fields that fill sets. All other fields keep
// their defaults, so comparing whole commands also catches a parser that sets a field it should
// leave alone. fill is a plain function pointer, so the lambdas passed here cannot capture
// anything.
ScriptCommand Command(
    Kind kind, void (*fill)(ScriptCommand&) = [](ScriptCommand&) {}) {
    ScriptCommand c;
    c.kind = kind;
    fill(c);
    return c;
}

TEST(ScriptTest, EachLineBecomesItsCommand) {
    struct Case {
        const char* line;
        ScriptCommand expected;
    };
    // Durations become frames at 60 a second: wait 2 gives 120 and wait 0.01, only 0.6 of a frame,
    // gives 1. Clock is the exception and keeps its seconds, sign and fraction included. Text
    // arguments lose the blanks around them but keep those inside, so a label or file name may
    // contain spaces, and a tab or carriage return at the ends of a line does no harm.
    const Case cases[] = {
        {"frames 0", Command(Kind::Frames)},
        {"frames 120", Command(Kind::Frames, [](ScriptCommand& c) { c.frames = 120; })},
        {"wait 2", Command(Kind::Frames, [](ScriptCommand& c) { c.frames = 120; })},
        {"wait 0.01", Command(Kind::Frames, [](ScriptCommand& c) { c.frames = 1; })},
        {"press 0.25 0.75", Command(Kind::Press,
                                    [](ScriptCommand& c) {
                                        c.at = {0.25f, 0.75f};
                                    })},
        {"tap 0 1", Command(Kind::Tap,
                            [](ScriptCommand& c) {
                                c.at = {0.f, 1.f};
                            })},
        {"drag 0.1 0.2 0.3 0.4 0.5", Command(Kind::Drag,
                                             [](ScriptCommand& c) {
                                                 // The four fractions are the start and then the end
                                                 // of the drag, and the fifth number, 0.5 seconds,
                                                 // becomes 30 frames.
                                                 c.at = {0.1f, 0.2f};
                                                 c.to = {0.3f, 0.4f};
                                                 c.frames = 30;
                                             })},
        {"drag 0.5 0.5 0.5 0.5 0", Command(Kind::Drag,
                                           [](ScriptCommand& c) {
                                               c.at = c.to = {0.5f, 0.5f};
                                               // Zero seconds would give no frames, so the drag is
                                               // raised to one, unlike "frames 0", which stays at
                                               // zero.
                                               c.frames = 1; // at least one move
                                           })},
        {"click Start", Command(Kind::Click, [](ScriptCommand& c) { c.text = "Start"; })},
        {"click   Well done! ", Command(Kind::Click, [](ScriptCommand& c) { c.text = "Well done!"; })},
        {"key back", Command(Kind::KeyBack)},
        {"key horizontal -1 0.5", Command(Kind::KeyAxis,
                                          [](ScriptCommand& c) {
                                              // The script writes the axis in lower case, but the
                                              // command carries the capitalised name under which
                                              // the game asks the input for it.
                                              c.text = "Horizontal";
                                              c.value = -1;
                                              c.frames = 30;
                                          })},
        {"key vertical 0.25 1", Command(Kind::KeyAxis,
                                        [](ScriptCommand& c) {
                                            c.text = "Vertical";
                                            c.value = 0.25f;
                                            c.frames = 60;
                                        })},
        {"clock +7200", Command(Kind::Clock, [](ScriptCommand& c) { c.seconds = 7200; })},
        {"clock -30.5", Command(Kind::Clock, [](ScriptCommand& c) { c.seconds = -30.5; })},
        {"dump", Command(Kind::Dump)},
        {"screenshot shots/menu 1.png",
         Command(Kind::Screenshot, [](ScriptCommand& c) { c.text = "shots/menu 1.png"; })},
        {"\tquit\r", Command(Kind::Quit)},
    };
    for (const Case& c : cases) {
        const auto parse = ParseScript(c.line, "t.script");
        ASSERT_EQ(parse.error, "") << c.line;
        ASSERT_EQ(parse.script.commands.size(), 1u) << c.line;
        // The table is constant, so the line number goes into a copy. It is 1 for every case
        // because each text is a single line.
        ScriptCommand expected = c.expected;
        expected.line = 1;
        EXPECT_EQ(parse.script.commands[0], expected) << c.line;
    }
}

TEST(ScriptTest, CommentsAndBlankLinesAreSkippedButCounted) {
    const auto parse = ParseScript("# a comment\n\n   \n  # indented\npress 0.5 0.5\nmove 0.5 0.6\nrelease\n"
                                   "pause\nresume\n",
                                   "t.script");
    ASSERT_EQ(parse.error, "");
    std::vector<std::pair<Kind, int>> seen;
    // Only kind and line are compared here.
    for (const ScriptCommand& c : parse.script.commands)
        seen.emplace_back(c.kind, c.line);
    EXPECT_EQ(
        seen,
        (std::vector<std::pair<Kind, int>>{
            {Kind::Press, 5}, {Kind::Move, 6}, {Kind::Release, 7}, {Kind::Pause, 8}, {Kind::Resume, 9}}));
    EXPECT_FALSE(parse.script.TakesScreenshots());
    // One screenshot command anywhere in the script is enough, even after other commands.
    EXPECT_TRUE(ParseScript("frames 1\nscreenshot a.png", "t").script.TakesScreenshots());
}

TEST(ScriptTest, AMistakeNamesTheFileAndLineAndNothingRuns) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The cases go from unknown commands, whose names are case sensitive, through wrong argument
    // counts and values to commands in the wrong order. A number too large for the frame count is
    // refused, not wrapped or cut short. "1e9" is a valid number but lies above the limit, and
    // "nan" is refused as well. The order rules follow the pointer and the pause from line to
    // line, so a release after press and pause is a mistake: the pause has already lifted the
    // pointer.
    const Case cases[] = {
        {"jump 3", R"(t.script:1: unknown command "jump")"},
        {"frames 1\n\n# ok\nFrames 2", R"(t.script:4: unknown command "Frames")"},
        {"frames", "t.script:1: wrong number of arguments (usage: frames N)"},
        {"frames 1 2", "t.script:1: wrong number of arguments (usage: frames N)"},
        {"frames -1", R"(t.script:1: frames needs a whole number of frames, not "-1")"},
        {"frames 1.5", R"(t.script:1: frames needs a whole number of frames, not "1.5")"},
        {"frames 99999999999999999999",
         R"(t.script:1: frames needs a whole number of frames, not "99999999999999999999")"},
        {"wait soon", R"(t.script:1: wait needs seconds from 0 to 1000000, not "soon")"},
        {"wait -1", R"(t.script:1: wait needs seconds from 0 to 1000000, not "-1")"},
        {"wait 1e9", R"(t.script:1: wait needs seconds from 0 to 1000000, not "1e9")"},
        {"wait nan", R"(t.script:1: wait needs seconds from 0 to 1000000, not "nan")"},
        {"tap 0.5", "t.script:1: wrong number of arguments (usage: tap X Y)"},
        {"tap 1.5 0.5", R"(t.script:1: tap needs a screen fraction from 0 to 1, not "1.5")"},
        {"press 0.5 -0.1", R"(t.script:1: press needs a screen fraction from 0 to 1, not "-0.1")"},
        {"drag 0 0 1 1", "t.script:1: wrong number of arguments (usage: drag X1 Y1 X2 Y2 SECONDS)"},
        {"drag 0 0 1 x 1", R"(t.script:1: drag needs a screen fraction from 0 to 1, not "x")"},
        {"click", "t.script:1: wrong number of arguments (usage: click NAME)"},
        {"key", "t.script:1: wrong number of arguments (usage: key back | key horizontal VALUE SECONDS | key "
                "vertical VALUE SECONDS)"},
        {"key up", R"(t.script:1: key needs back, horizontal or vertical, not "up")"},
        {"key back now", "t.script:1: wrong number of arguments (usage: key back)"},
        {"key horizontal 1", "t.script:1: wrong number of arguments (usage: key horizontal VALUE SECONDS)"},
        {"key vertical 2 1", R"(t.script:1: key vertical needs a value from -1 to 1, not "2")"},
        {"key vertical 1 x", R"(t.script:1: key vertical needs seconds from 0 to 1000000, not "x")"},
        {"clock", "t.script:1: wrong number of arguments (usage: clock +SECONDS)"},
        {"clock +2h", R"(t.script:1: clock needs seconds such as +7200, not "+2h")"},
        {"dump now", "t.script:1: wrong number of arguments (usage: dump)"},
        {"screenshot", "t.script:1: wrong number of arguments (usage: screenshot FILE)"},
        {"quit 0", "t.script:1: wrong number of arguments (usage: quit)"},
        // What the lines before leave held decides what may follow.
        {"press 0.5 0.5\npress 0.5 0.5", "t.script:2: press while the pointer is down (release it first)"},
        {"move 0.5 0.5", "t.script:1: move while the pointer is up (press it first)"},
        {"release", "t.script:1: release while the pointer is up (press it first)"},
        {"press 0 0\ntap 0.5 0.5", "t.script:2: tap while the pointer is down (release it first)"},
        {"press 0 0\nclick Start", "t.script:2: click while the pointer is down (release it first)"},
        {"press 0 0\npause\nrelease", "t.script:3: release while the pointer is up (press it first)"},
        {"pause\npause", "t.script:2: pause while the application is paused"},
        {"resume", "t.script:1: resume while the application is not paused"},
        // The first mistake is the one reported.
        {"frames x\njump", R"(t.script:1: frames needs a whole number of frames, not "x")"},
    };
    for (const Case& c : cases) {
        const auto parse = ParseScript(c.text, "t.script");
        EXPECT_EQ(parse.error, c.error) << c.text;
        // An error always comes with an empty script, so a caller that overlooked the error would
        // still have nothing to run.
        EXPECT_TRUE(parse.script.commands.empty()) << c.text;
    }
}

// A file that cannot be read and a file with a mistake both report through the same error field.
TEST(ScriptTest, AMissingFileSaysWhichOne) {
    testing_support::TempDirectory temp;
    const auto missing = dentist::automation::LoadScript(temp.Path() / "none.script");
    // Only the phrase and the file name are looked for, which leaves the rest of the message free
    // to change.
    EXPECT_NE(missing.error.find("cannot read the script"), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find("none.script"), std::string::npos) << missing.error;

    ASSERT_TRUE(engine::WriteFileAtomically(temp.Path() / "bad.script", "frames 1\nfly"));
    const auto bad = dentist::automation::LoadScript(temp.Path() / "bad.script");
    // LoadScript puts the full path where the other tests see "t.script", so the message leads
    // straight to the file.
    EXPECT_EQ(bad.error, (temp.Path() / "bad.script").string() + R"(:2: unknown command "fly")");
}

// x is the fraction times the width, and y is one minus the fraction, times the height. On a 540
// by 960 screen (0.25, 0.1) gives 135 and 0.9 * 960 = 864. The corners show the flip: the top left
// fraction (0, 0) is pixel (0, 1920).
TEST(ScriptTest, FractionsFromTheTopLeftArePixelsFromTheBottomLeft) {
    struct Case {
        glm::vec2 fraction;
        glm::vec2 screen;
        glm::vec2 pixels;
    };
    const Case cases[] = {
        {{0, 0}, {1080, 1920}, {0, 1920}},
        {{1, 1}, {1080, 1920}, {1080, 0}},
        {{0.5f, 0.5f}, {1080, 1920}, {540, 960}},
        {{0.25f, 0.1f}, {540, 960}, {135, 864}},
    };
    for (const Case& c : cases) {
        const glm::vec2 pixels = dentist::automation::FractionToPixels(c.fraction, c.screen);
        // The way back starts from the table's pixels, not from the result above, so two matching
        // errors cannot cancel each other out.
        const glm::vec2 back = dentist::automation::PixelsToFraction(c.pixels, c.screen);
        // Fractions such as 0.1 have no exact float form, so the comparison allows a few units in
        // the last place.
        EXPECT_FLOAT_EQ(pixels.x, c.pixels.x);
        EXPECT_FLOAT_EQ(pixels.y, c.pixels.y);
        EXPECT_FLOAT_EQ(back.x, c.fraction.x);
        EXPECT_FLOAT_EQ(back.y, c.fraction.y);
    }
}

} // namespace
