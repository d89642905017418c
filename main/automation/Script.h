#pragma once
// An automation script: one command a line, blank lines and lines starting with # skipped. The
// whole text is parsed before anything runs, so a mistake on any line stops the run at once.
//
//   frames N                     run N frames
//   wait SECONDS                 run the frames of SECONDS of game time (1/60 s each)
//   press X Y | move X Y | release   the primary pointer, at the next frame (no frame runs)
//   tap X Y                      press, one frame, release, one frame
//   drag X1 Y1 X2 Y2 SECONDS     press, then one move a frame for SECONDS, release, one frame
//   click NAME                   tap the centre of the visible, interactable button NAME
//   key back                     the back key, one frame
//   key horizontal|vertical VALUE SECONDS   hold the raw axis at VALUE (-1..1), then back to 0
//   pause | resume               the application goes to the background and comes back
//   clock +SECONDS               the device clock moves on (or back, with -)
//   dump                         one line of JSON with the game's state
//   screenshot FILE              a PNG of the screen
//   quit                         the normal quit path; the lines after it do not run
// X and Y are fractions of the screen from its top-left corner (see ScreenFractions.h).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace dentist::automation {

struct ScriptCommand {
    enum class Kind {
        Frames, // also what wait becomes
        Press,
        Move,
        Release,
        Tap,
        Drag,
        Click,
        KeyBack,
        KeyAxis,
        Pause,
        Resume,
        Clock,
        Dump,
        Screenshot,
        Quit,
    };

    Kind kind = Kind::Frames;
    int line = 0;         // 1-based, in the script file
    long long frames = 0; // Frames; Drag's moves; KeyAxis's hold
    glm::vec2 at{0.f};    // Press, Move, Tap; Drag's start
    glm::vec2 to{0.f};    // Drag's end
    float value = 0;      // KeyAxis
    double seconds = 0;   // Clock
    std::string text;     // Click's name, Screenshot's file, KeyAxis's axis name

    friend bool operator==(const ScriptCommand&, const ScriptCommand&) = default;
};

struct Script {
    std::string name; // the file, as given: messages start with it
    std::vector<ScriptCommand> commands;

    bool TakesScreenshots() const; // a screenshot line needs a renderer
};

struct ScriptParse {
    Script script;
    std::string error; // not empty: "<name>:<line>: <message>"
};

inline constexpr int kScriptFrameRate = 60; // frames per second of wait, drag and key

ScriptParse ParseScript(std::string_view text, const std::string& name);
// Reads and parses the file; a file that cannot be read is an error naming it.
ScriptParse LoadScript(const std::filesystem::path& file);

} // namespace dentist::automation
