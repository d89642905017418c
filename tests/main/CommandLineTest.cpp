// The options of `dentist`: what each argument list gives, and the message of each mistake.
#include "main/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using dentist::Options;
using dentist::ParseCommandLine;
using Arguments = std::vector<std::string>;

// The tuple holds references into o, so it must be used while o is alive. Only fields listed here
// are compared; a new option needs its field added for the rows below to check it.
auto Fields(const Options& o) {
    return std::tie(o.headless, o.help, o.version, o.dataDirectory, o.frames, o.seed, o.clock, o.offline,
                    o.language, o.screenshotDirectory, o.script, o.stateOut, o.autoplay, o.fakeAds,
                    o.gumHitMoodLoss, o.resultScreens, o.notificationOffer);
}

// Starts from default options and applies one change, so a row states only what its arguments
// alter and the comparison also proves that the other listed fields kept their defaults. The
// parameter is a plain function pointer, so the lambdas passed in cannot capture anything.
Options With(void (*change)(Options&)) {
    Options options;
    change(options);
    return options;
}

TEST(CommandLineTest, GoodArgumentsGiveTheirOptions) {
    struct Case {
        Arguments arguments;
        Options expected;
    };
    // Some rows pin a rule of the parser. A value is split off at the first "=" only, so
    // --data-dir=/a=b gives "/a=b". A repeated option keeps its last value: --frames 5 --frames 7
    // gives 7. A mood loss of 0 equals the default, so that row expects plain Options.
    const Case cases[] = {
        {{}, Options{}},
        {{"--headless", "--data-dir", "/tmp/d", "--frames", "120"}, With([](Options& o) {
             o.headless = true;
             o.dataDirectory = "/tmp/d";
             o.frames = 120;
         })},
        {{"--frames=0", "--seed=18446744073709551615"}, With([](Options& o) {
             // Zero is a valid count here, while --autoplay and --monkey start from 1.
             o.frames = 0;
             // The largest unsigned 64-bit number, 2^64 - 1, must survive parsing unchanged; a
             // signed or floating-point step on the way would lose it.
             o.seed = 18446744073709551615ull;
         })},
        {{"--clock", "0"}, With([](Options& o) { o.clock = 0; })},
        {{"--clock=4294967295"}, With([](Options& o) { o.clock = 4294967295; })},
        {{"--offline", "--language", "French", "--help"}, With([](Options& o) {
             o.offline = true;
             o.language = "French";
             // --help is recorded like any other flag, and the options given before it are kept.
             o.help = true;
         })},
        {{"--data-dir=/a=b"}, With([](Options& o) { o.dataDirectory = "/a=b"; })},
        {{"--fake-ads", "--headless"}, With([](Options& o) {
             o.fakeAds = true;
             o.headless = true;
         })},
        {{"--frames", "5", "--frames", "7"}, With([](Options& o) { o.frames = 7; })},
        {{"--gum-hit-mood-loss", "50"}, With([](Options& o) { o.gumHitMoodLoss = 50; })},
        {{"--gum-hit-mood-loss=0"}, Options{}},
        {{"--result-screens"}, With([](Options& o) { o.resultScreens = true; })},
        {{"--notification-offer"}, With([](Options& o) { o.notificationOffer = true; })},
        {{"-h"}, With([](Options& o) { o.help = true; })},
        {{"--version"}, With([](Options& o) { o.version = true; })},
        // Every value option takes its value after "=" as well.
        {{"--data-dir=/d", "--seed=3", "--clock=9", "--language=German", "--screenshot-dir=/s",
          "--autoplay=2", "--gum-hit-mood-loss=7"},
         With([](Options& o) {
             o.dataDirectory = "/d";
             o.seed = 3;
             o.clock = 9;
             o.language = "German";
             o.screenshotDirectory = "/s";
             o.autoplay = 2;
             o.gumHitMoodLoss = 7;
         })},
        {{"--script=/a.txt", "--state-out=/b.jsonl"}, With([](Options& o) {
             o.script = "/a.txt";
             o.stateOut = "/b.jsonl";
         })},
        {{"--headless", "--screenshot-dir", "/tmp/shots"}, With([](Options& o) {
             o.headless = true;
             o.screenshotDirectory = "/tmp/shots";
         })},
    };
    // The checks are EXPECT, so one failing row does not hide the rows after it.
    for (const Case& c : cases) {
        const auto parsed = ParseCommandLine(c.arguments);
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.error, "") << shown;
        // Compared with == inside EXPECT_TRUE, so a failure prints the row's arguments but not
        // which field differs; look for that in Fields.
        EXPECT_TRUE(Fields(parsed.options) == Fields(c.expected)) << shown;
    }
}

// Each row expects the complete message, including the offending text in quotes exactly as it was
// typed.
TEST(CommandLineTest, BadArgumentsSayWhatIsWrong) {
    struct Case {
        Arguments arguments;
        const char* error;
    };
    // Flags take no value, so --headless=yes is reported as an unknown option with its whole text.
    // Numbers must be used up to the last character, which refuses 12x and 2.5, and one too large
    // for 64 bits is an error rather than being cut down to fit. Limits are tested one step
    // outside: 4294967296 for --clock and 1001 for the mood loss. Language names are
    // case-sensitive: "french" fails here while "French" passes above.
    const Case cases[] = {
        {{"--bogus"}, R"(unknown option "--bogus")"},
        {{"frames"}, R"(unknown option "frames")"},
        {{"--headless=yes"}, R"(unknown option "--headless=yes")"},
        {{"--fake-ads=1"}, R"(unknown option "--fake-ads=1")"},
        {{"-h=1"}, R"(unknown option "-h=1")"},
        {{"-v"}, R"(unknown option "-v")"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir="}, "--data-dir needs a directory"},
        {{"--screenshot-dir"}, "--screenshot-dir needs a value"},
        {{"--screenshot-dir="}, "--screenshot-dir needs a directory"},
        {{"--frames", "-1"}, R"(--frames needs a whole number of frames, not "-1")"},
        {{"--frames", "x"}, R"(--frames needs a whole number of frames, not "x")"},
        {{"--frames", "12x"}, R"(--frames needs a whole number of frames, not "12x")"},
        {{"--frames="}, R"(--frames needs a whole number of frames, not "")"},
        {{"--frames", "99999999999999999999"},
         R"(--frames needs a whole number of frames, not "99999999999999999999")"},
        {{"--seed", "-1"}, R"(--seed needs a non-negative whole number, not "-1")"},
        {{"--clock", "4294967296"}, R"(--clock needs UTC seconds from 0 to 4294967295, not "4294967296")"},
        {{"--clock=-1"}, R"(--clock needs UTC seconds from 0 to 4294967295, not "-1")"},
        {{"--language", "Klingon"},
         R"(--language does not know "Klingon" (use an English name such as French or German))"},
        {{"--language", "french"},
         R"(--language does not know "french" (use an English name such as French or German))"},
        {{"--gum-hit-mood-loss", "-5"},
         R"(--gum-hit-mood-loss needs a whole number from 0 to 1000, not "-5")"},
        {{"--gum-hit-mood-loss", "1001"},
         R"(--gum-hit-mood-loss needs a whole number from 0 to 1000, not "1001")"},
        {{"--gum-hit-mood-loss", "2.5"},
         R"(--gum-hit-mood-loss needs a whole number from 0 to 1000, not "2.5")"},
        // The first mistake is the one reported.
        {{"--frames", "x", "--bogus"}, R"(--frames needs a whole number of frames, not "x")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << testing::PrintToString(c.arguments);
}

// Looks for each name anywhere in the text, so the order, layout and wording of the usage can
// change freely.
TEST(CommandLineTest, UsageNamesEveryOption) {
    const std::string usage = dentist::UsageText();
    for (const char* option :
         {"--headless", "--data-dir", "--frames", "--seed", "--clock", "--offline", "--language",
          "--screenshot-dir", "--fake-ads", "--gum-hit-mood-loss", "--script", "--state-out", "--autoplay",
          "--result-screens", "--version", "-h", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// The parser's message goes in without a prefix or line end; UsageErrorText adds the program's
// name, the hint and both newlines. The text is compared whole, so the final newline counts too.
TEST(CommandLineTest, AUsageErrorIsOneLineAndAPointerToHelp) {
    EXPECT_EQ(dentist::UsageErrorText(R"(unknown option "-x")"),
              "dentist: unknown option \"-x\"\ntry \"dentist --help\" for the options\n");
}

} // namespace
