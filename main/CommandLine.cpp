/*
 * Turns the argument list into Options or one error message, and holds the usage and version
 * texts. ParseCommandLine looks each name up in two tables: a flag sets its bool, while a value
 * option runs a lambda that checks the text, stores it and returns an error or "". The first error
 * ends the parse. Conflicts runs only after every argument has passed, so the order of options on
 * the command line does not matter to it.
 */
#include "main/CommandLine.h"

#include "engine/core/CharConv.h"
#include "engine/platform/SystemLanguage.h"

#include <charconv>
#include <functional>
#include <map>

namespace dentist {

namespace {

// Accepts the text only when the number takes up all of it: for "12x" the parse stops at the x,
// ptr differs from end and the result is false. The type of `into` sets the widest range; callers
// add their own limits afterwards.
template <class T>
bool ParseNumber(const std::string& text, T& into) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = engine::FromChars(text.data(), end, into);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Options that make no sense together; "" when there are none.
std::string Conflicts(const Options& o) {
    // The first match wins, so a command line with several conflicts reports one of them. This
    // check has to stay first: after it, at most one of script and autoplay is set, and the
    // messages below can name the culprit with a single either-or.
    if (!o.script.empty() && o.autoplay) return "--script and --autoplay cannot be combined";
    // The optionals are tested for being set, not for their value, so --frames 0 conflicts as
    // well.
    if (o.monkey && o.frames) return "--monkey cannot be combined with --frames";
    if (o.monkey && (o.autoplay || !o.script.empty()))
        return std::string("--monkey cannot be combined with ") + (o.autoplay ? "--autoplay" : "--script");
    if (o.frames && (!o.script.empty() || o.autoplay))
        return std::string("--frames cannot be combined with ") + (o.autoplay ? "--autoplay" : "--script");
    if (!o.stateOut.empty() && o.script.empty()) return "--state-out needs --script";
    return "";
}

} // namespace

// Written by hand and not built from the tables in ParseCommandLine: a new option, a changed limit
// or a changed default in Options needs its line here edited too.
const char* UsageText() {
    return "usage: dentist [options]\n"
           "  --headless             run without a window (also what happens when there is no display)\n"
           "  --data-dir DIR         keep the save file and preferences in DIR (default: the XDG data home)\n"
           "  --frames N             run N frames, then quit through the normal quit path\n"
           "  --seed N               seed the random generator, for a reproducible run\n"
           "  --clock UTC_SECONDS    the device clock at start, in seconds since 1970-01-01 UTC\n"
           "  --offline              the internet reads as unreachable\n"
           "  --fake-ads             every ad request plays a 3 s pretend video (for development)\n"
           "  --language NAME        system language by English name, for example French\n"
           "  --screenshot-dir DIR   save a PNG screenshot into DIR every 2 s of game time and at the end\n"
           "                         (headless runs render offscreen for it)\n"
           "  --script FILE          run the automation script FILE headless, one command a line\n"
           "  --state-out FILE       append the script's state dumps to FILE instead of standard output\n"
           "  --autoplay N           the bot plays N levels from the main menu, then quits\n"
           "  --monkey N             random taps, drags, keys, pauses and clock jumps for N seconds of\n"
           "                         game time (seeded by --seed), then quit\n"
           "  --gum-hit-mood-loss N  each gum hit lowers the patient's mood by N (of 150); below 10 the\n"
           "                         level is lost (default 0: never)\n"
           "  --result-screens       a won level shows its before and after pictures, its reward and\n"
           "                         the chest-room keys instead of the short win popup\n"
           "  --notification-offer   after collecting offline earnings, ask whether to be notified when\n"
           "                         the next are ready\n"
           "  --version              print the version\n"
           "  -h, --help             this text\n";
}

std::string UsageErrorText(const std::string& error) {
    return "dentist: " + error + "\ntry \"dentist --help\" for the options\n";
}

const char* GameVersion() {
    return DENTIST_VERSION;
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    using ValueOption = std::function<std::string(const std::string&)>; // returns an error or ""
    // The lambdas hold `o` by reference and so write straight into result.options; the table must
    // not outlive this call. Values stored before a later argument fails stay in the result, so a
    // caller has to look at the error before using the options. An option given twice keeps the
    // last value.
    const std::map<std::string, ValueOption> valueOptions{
        {"--data-dir",
         [&](const std::string& v) {
             o.dataDirectory = v;
             return v.empty() ? std::string("--data-dir needs a directory") : std::string();
         }},
        {"--frames",
         [&](const std::string& v) {
             long long n = 0;
             // 0 is allowed and differs from leaving the option out: the optional is then set, and
             // a run of plain frames ends before its first one.
             if (!ParseNumber(v, n) || n < 0)
                 return "--frames needs a whole number of frames, not \"" + v + "\"";
             o.frames = n;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t n = 0;
             if (!ParseNumber(v, n)) return "--seed needs a non-negative whole number, not \"" + v + "\"";
             o.seed = n;
             return std::string();
         }},
        {"--clock",
         [&](const std::string& v) {
             std::int64_t n = 0;
             // Both ends are allowed; the upper one is the largest unsigned 32-bit number.
             if (!ParseNumber(v, n) || n < 0 || n > 4294967295LL)
                 return "--clock needs UTC seconds from 0 to 4294967295, not \"" + v + "\"";
             o.clock = n;
             return std::string();
         }},
        {"--screenshot-dir",
         [&](const std::string& v) {
             o.screenshotDirectory = v;
             return v.empty() ? std::string("--screenshot-dir needs a directory") : std::string();
         }},
        {"--script",
         [&](const std::string& v) {
             o.script = v;
             return v.empty() ? std::string("--script needs a file") : std::string();
         }},
        {"--state-out",
         [&](const std::string& v) {
             o.stateOut = v;
             return v.empty() ? std::string("--state-out needs a file") : std::string();
         }},
        {"--autoplay",
         [&](const std::string& v) {
             long long n = 0;
             if (!ParseNumber(v, n) || n < 1)
                 return "--autoplay needs a number of levels from 1, not \"" + v + "\"";
             o.autoplay = n;
             return std::string();
         }},
        {"--monkey",
         [&](const std::string& v) {
             long long n = 0;
             if (!ParseNumber(v, n) || n < 1)
                 return "--monkey needs a number of seconds from 1, not \"" + v + "\"";
             o.monkey = n;
             return std::string();
         }},
        {"--gum-hit-mood-loss",
         [&](const std::string& v) {
             std::int32_t n = 0;
             if (!ParseNumber(v, n) || n < 0 || n > 1000)
                 return "--gum-hit-mood-loss needs a whole number from 0 to 1000, not \"" + v + "\"";
             o.gumHitMoodLoss = n;
             return std::string();
         }},
        {"--language",
         [&](const std::string& v) {
             if (!engine::IsSystemLanguageName(v))
                 return "--language does not know \"" + v +
                        "\" (use an English name such as French or German)";
             o.language = v;
             return std::string();
         }},
    };
    // Pointers into result.options, so finding a name is enough to set its field. --help and
    // --version do not end the parse: a bad option after them still gives an error.
    const std::map<std::string, bool*> flags{{"--headless", &o.headless},
                                             {"--offline", &o.offline},
                                             {"--fake-ads", &o.fakeAds},
                                             {"--result-screens", &o.resultScreens},
                                             {"--notification-offer", &o.notificationOffer},
                                             {"--version", &o.version},
                                             {"--help", &o.help},
                                             {"-h", &o.help}};

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Splits at the first equals sign only, so "--data-dir=a=b" gives the value "a=b".
        // "--frames=" gives an empty value that still counts as given, so the option's own check
        // turns it down and the next argument is not taken. The value is cut out before the name
        // is shortened, which would drop it.
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // A flag takes no value: "--headless=1" is not matched here, is not in the other table
        // either, and ends as an unknown option, quoted as typed.
        if (const auto flag = flags.find(name); flag != flags.end() && !value) {
            *flag->second = true;
            continue;
        }
        const auto option = valueOptions.find(name);
        if (option == valueOptions.end()) {
            result.error = "unknown option \"" + arguments[i] + "\"";
            return result;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // Takes the next argument as it stands, even with a leading dash, so "--frames -5"
            // reaches the range message of --frames. Moving i on keeps the loop from reading the
            // value as an option.
            value = arguments[++i];
        }
        result.error = option->second(*value);
        if (!result.error.empty()) return result;
    }
    result.error = Conflicts(o);
    return result;
}

} // namespace dentist
