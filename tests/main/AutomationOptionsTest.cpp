// The automation's options of `dentist`: what they give, and the combinations that make no sense.
#include "main/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using dentist::ParseCommandLine;
using Arguments = std::vector<std::string>;

// Each row must parse without an error and give exactly these four fields. Other options in a row,
// such as --seed or --headless, only have to be accepted; their values are not compared here.
TEST(AutomationOptionsTest, ScriptStateOutAutoplayAndMonkey) {
    struct Case {
        Arguments arguments;
        std::string script, stateOut;
        // The default lets rows without --monkey leave the last field out; autoplay has to be
        // written in each row.
        std::optional<long long> autoplay, monkey = std::nullopt;
    };
    const Case cases[] = {
        {{}, "", "", std::nullopt},
        {{"--headless", "--script", "play.script"}, "play.script", "", std::nullopt},
        {{"--script=a b.script", "--state-out", "/tmp/state.jsonl"},
         "a b.script",
         "/tmp/state.jsonl",
         std::nullopt},
        {{"--autoplay", "3", "--seed", "7"}, "", "", 3},
        {{"--autoplay=100", "--screenshot-dir", "/tmp/shots"}, "", "", 100},
        {{"--monkey", "60", "--seed", "3"}, "", "", std::nullopt, 60},
        {{"--monkey=1200"}, "", "", std::nullopt, 1200},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseCommandLine(c.arguments);
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.error, "") << shown;
        // The four fields are compared as one tuple, so an option that also changed one of the
        // other three would fail its row.
        EXPECT_EQ(std::tie(parsed.options.script, parsed.options.stateOut, parsed.options.autoplay,
                           parsed.options.monkey),
                  std::tie(c.script, c.stateOut, c.autoplay, c.monkey))
            << shown;
    }
}

// Messages are compared whole, so rewording one in the parser means changing its row here.
TEST(AutomationOptionsTest, MistakesSayWhatIsWrong) {
    struct Case {
        Arguments arguments;
        const char* error;
    };
    // A missing value and an empty one are different mistakes: --script at the end "needs a
    // value", while --script= "needs a file". The argument after an option is taken as its value
    // even when it starts with a dash, so --autoplay -2 is a bad number and not an unknown option.
    // Conflict messages do not follow the order typed: --script a --frames 10 names --frames
    // first.
    const Case cases[] = {
        {{"--script"}, "--script needs a value"},
        {{"--script="}, "--script needs a file"},
        {{"--state-out="}, "--state-out needs a file"},
        {{"--autoplay", "0"}, R"(--autoplay needs a number of levels from 1, not "0")"},
        {{"--autoplay", "-2"}, R"(--autoplay needs a number of levels from 1, not "-2")"},
        {{"--autoplay", "all"}, R"(--autoplay needs a number of levels from 1, not "all")"},
        {{"--script", "a", "--autoplay", "1"}, "--script and --autoplay cannot be combined"},
        {{"--script", "a", "--frames", "10"}, "--frames cannot be combined with --script"},
        {{"--frames", "10", "--autoplay", "2"}, "--frames cannot be combined with --autoplay"},
        {{"--state-out", "s.jsonl"}, "--state-out needs --script"},
        {{"--monkey", "0"}, R"(--monkey needs a number of seconds from 1, not "0")"},
        {{"--monkey", "1.5"}, R"(--monkey needs a number of seconds from 1, not "1.5")"},
        {{"--monkey", "60", "--frames", "10"}, "--monkey cannot be combined with --frames"},
        {{"--autoplay", "1", "--monkey", "60"}, "--monkey cannot be combined with --autoplay"},
        {{"--script", "a", "--monkey", "60"}, "--monkey cannot be combined with --script"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << testing::PrintToString(c.arguments);
}

// The placeholder is searched for together with the name, so the usage text must keep FILE and N
// as written here.
TEST(AutomationOptionsTest, UsageNamesThem) {
    const std::string usage = dentist::UsageText();
    for (const char* option : {"--script FILE", "--state-out FILE", "--autoplay N", "--monkey N"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
