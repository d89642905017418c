#pragma once
// The options of `dentist`, parsed without side effects so that tests can check every message.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dentist {

struct Options {
    bool headless = false;
    bool help = false;                 // --help or -h: print the usage
    bool version = false;              // print "dentist " and the version
    std::string dataDirectory;         // empty: the XDG data home
    std::optional<long long> frames;   // run this many frames, then quit through the normal path
    std::optional<std::uint64_t> seed; // reproducible random draws
    std::optional<std::int64_t> clock; // the device clock at start, UTC seconds
    bool offline = false;              // the internet reads as unreachable
    bool fakeAds = false;              // every ad request plays a pretend video (development)
    std::string language;              // English language name; empty: from the environment
    std::string screenshotDirectory;   // not empty: PNG screenshots go there (every 2 s and at the end)
    std::string script;                // not empty: run this automation script (headless)
    std::string stateOut;              // not empty: the script's state dumps are appended here
    std::optional<long long> autoplay; // the bot plays this many levels
    std::optional<long long> monkey;   // random input for this many seconds of game time
    std::int32_t gumHitMoodLoss = 0;   // mood each gum hit costs the patient; 0: levels are never lost
    bool resultScreens = false;        // a won level goes through the result and key popups
    bool notificationOffer = false;    // collected offline earnings ask about their notifications
};

struct ParseResult {
    Options options;
    std::string error; // not empty: what to tell the user (exit code 2)
};

// `arguments` excludes the program name.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
const char* UsageText();
// What a usage error prints: the error, then a pointer to --help (not the whole usage).
std::string UsageErrorText(const std::string& error);
const char* GameVersion(); // the project's version, as CMake knows it

} // namespace dentist
