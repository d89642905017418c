/*
 * Turns script text into a list of commands. Each line is trimmed, split into words and looked up
 * in a table of grammars, whose reader fills in the command; Held then checks it against the
 * pointer and pause state that earlier lines leave. A mistake at any of these steps throws a
 * LineError, which ParseScript catches, so callers get it as text in the result and not as an
 * exception. The words are views into the script's text, while the finished commands own their
 * strings.
 */
#include "main/automation/Script.h"

#include "engine/core/CharConv.h"
#include "engine/platform/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace dentist::automation {

namespace {

constexpr double kMostSeconds = 1e6; // longer waits are typos; the frame count stays far from overflow

// A mistake on the line being parsed; the parser adds the file and line.
struct LineError {
    std::string message;
};

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) return words;
        // The last word has no blank after it, so npos is brought down to the line's length.
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Blank text leaves here, so the search from the back below finds a character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> Number(std::string_view word) {
    // std::from_chars takes no leading plus, which clock +7200 is written with. A lone plus leaves
    // an empty word, refused below.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = engine::FromChars(word.data(), word.data() + word.size(), value);
    // The number must use up the whole word, so 1.5s is refused, and so are infinity and NaN.
    if (ec != std::errc() || end != word.data() + word.size() || word.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

// Both ends are allowed, so 0 and 1 name the screen's edges. The command's name is passed in only
// for the message.
float Fraction(const std::string& command, std::string_view word) {
    const auto value = Number(word);
    if (!value || *value < 0 || *value > 1)
        throw LineError{command + " needs a screen fraction from 0 to 1, not " + Quoted(word)};
    return static_cast<float>(*value);
}

double Seconds(const std::string& command, std::string_view word) {
    const auto value = Number(word);
    if (!value || *value < 0 || *value > kMostSeconds)
        throw LineError{command + " needs seconds from 0 to 1000000, not " + Quoted(word)};
    return *value;
}

// Rounds to the nearest frame: 0.01 seconds is 0.6 of a frame and gives 1, while 0.005 gives 0.
// The limit in Seconds keeps the result at 60 million or less.
long long FramesOf(double seconds) {
    return std::llround(seconds * kScriptFrameRate);
}

using Arguments = std::vector<std::string_view>; // the words after the command
// ParseLine checks the word count before it calls read, so a reader may index its arguments
// without a check. With kRestOfLine only the first one is certain to be there.
struct Grammar {
    std::size_t arguments; // how many words follow the command; SIZE_MAX: the rest of the line
    const char* usage;
    std::function<void(const Arguments&, std::string_view rest, ScriptCommand&)> read;
};
constexpr std::size_t kRestOfLine = static_cast<std::size_t>(-1);

// The table is built on the first call and shared after that. std::less<> lets find take a
// string_view without making a string. The helper lambdas return readers that capture by copy, as
// the readers outlive them.
const std::map<std::string, Grammar, std::less<>>& Grammars() {
    using Kind = ScriptCommand::Kind;
    const auto simple = [](Kind kind) {
        return [kind](const Arguments&, std::string_view, ScriptCommand& c) { c.kind = kind; };
    };
    const auto point = [](Kind kind, const char* name) {
        return [kind, name](const Arguments& a, std::string_view, ScriptCommand& c) {
            c.kind = kind;
            c.at = {Fraction(name, a[0]), Fraction(name, a[1])};
        };
    };
    static const std::map<std::string, Grammar, std::less<>> grammars{
        {"frames",
         {1, "frames N",
          [](const Arguments& a, std::string_view, ScriptCommand& c) {
              long long n = 0;
              const auto [end, ec] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), n);
              // 10.5 stops at the point and fails the end check; a number too large for long long
              // fails through ec.
              if (ec != std::errc() || end != a[0].data() + a[0].size() || n < 0)
                  throw LineError{"frames needs a whole number of frames, not " + Quoted(a[0])};
              c.kind = Kind::Frames;
              c.frames = n;
          }}},
        {"wait",
         {1, "wait SECONDS",
          [](const Arguments& a, std::string_view, ScriptCommand& c) {
              c.kind = Kind::Frames;
              c.frames = FramesOf(Seconds("wait", a[0]));
          }}},
        {"press", {2, "press X Y", point(Kind::Press, "press")}},
        {"move", {2, "move X Y", point(Kind::Move, "move")}},
        {"tap", {2, "tap X Y", point(Kind::Tap, "tap")}},
        {"release", {0, "release", simple(Kind::Release)}},
        {"drag",
         {5, "drag X1 Y1 X2 Y2 SECONDS",
          [](const Arguments& a, std::string_view, ScriptCommand& c) {
              c.kind = Kind::Drag;
              c.at = {Fraction("drag", a[0]), Fraction("drag", a[1])};
              c.to = {Fraction("drag", a[2]), Fraction("drag", a[3])};
              // A drag of 0 seconds still gets one move, or it would have no frame in which to go
              // to its end point.
              c.frames = std::max(1LL, FramesOf(Seconds("drag", a[4])));
          }}},
        {"click",
         {kRestOfLine, "click NAME",
          [](const Arguments&, std::string_view rest, ScriptCommand& c) {
              c.kind = Kind::Click;
              // Taken from the line and not from the words, so a name with spaces, such as Play
              // Again, stays whole.
              c.text = rest;
          }}},
        {"key",
         {kRestOfLine, "key back | key horizontal VALUE SECONDS | key vertical VALUE SECONDS",
          [](const Arguments& a, std::string_view, ScriptCommand& c) {
              // The count depends on the key, so the table only asks for at least one word and the
              // exact count is checked here: one for back, three for an axis.
              const std::string key(a[0]);
              if (key != "back" && key != "horizontal" && key != "vertical")
                  throw LineError{"key needs back, horizontal or vertical, not " + Quoted(key)};
              if (key == "back" ? a.size() != 1 : a.size() != 3)
                  throw LineError{"wrong number of arguments (usage: key " + key +
                                  (key == "back" ? "" : " VALUE SECONDS") + ")"};
              if (key == "back") {
                  c.kind = Kind::KeyBack;
                  return;
              }
              const auto value = Number(a[1]);
              if (!value || *value < -1 || *value > 1)
                  throw LineError{"key " + key + " needs a value from -1 to 1, not " + Quoted(a[1])};
              c.kind = Kind::KeyAxis;
              // The command carries the capitalised axis name, the same spelling MonkeyPlayer
              // uses.
              c.text = key == "horizontal" ? "Horizontal" : "Vertical";
              c.value = static_cast<float>(*value);
              c.frames = FramesOf(Seconds("key " + key, a[2]));
          }}},
        {"pause", {0, "pause", simple(Kind::Pause)}},
        {"resume", {0, "resume", simple(Kind::Resume)}},
        {"clock",
         {1, "clock +SECONDS",
          [](const Arguments& a, std::string_view, ScriptCommand& c) {
              const auto value = Number(a[0]);
              // Either sign passes, so -60 sets the clock back a minute.
              if (!value || std::abs(*value) > 4294967295.0)
                  throw LineError{"clock needs seconds such as +7200, not " + Quoted(a[0])};
              c.kind = Kind::Clock;
              c.seconds = *value;
          }}},
        {"dump", {0, "dump", simple(Kind::Dump)}},
        {"screenshot",
         {kRestOfLine, "screenshot FILE",
          [](const Arguments&, std::string_view rest, ScriptCommand& c) {
              c.kind = Kind::Screenshot;
              c.text = rest;
          }}},
        {"quit", {0, "quit", simple(Kind::Quit)}},
    };
    return grammars;
}

// The line must be trimmed and not empty: words[0] is read unchecked, and the rest is cut by the
// command's length from the line's start.
ScriptCommand ParseLine(std::string_view line) {
    const Arguments words = Words(line);
    const auto grammar = Grammars().find(words[0]);
    if (grammar == Grammars().end()) throw LineError{"unknown command " + Quoted(words[0])};
    const Grammar& g = grammar->second;
    const Arguments arguments(words.begin() + 1, words.end());
    const bool counted = g.arguments != kRestOfLine;
    // A fixed count must match exactly; a rest-of-line command needs at least one word.
    if (counted ? arguments.size() != g.arguments : arguments.empty())
        throw LineError{"wrong number of arguments (usage: " + std::string(g.usage) + ")"};
    const std::string_view rest = Trim(line.substr(words[0].size())); // the line starts with its command
    ScriptCommand command;
    g.read(arguments, rest, command);
    return command;
}

// What the lines so far leave held, so that a line that cannot apply is a mistake found at once.
class Held {
public:
    // `word` is the line's command, as written.
    void Apply(const ScriptCommand& c, std::string_view word) {
        using Kind = ScriptCommand::Kind;
        const std::string name(word);
        switch (c.kind) {
        case Kind::Press:
            Need(!m_pointer, name + " while the pointer is down (release it first)");
            m_pointer = true;
            break;
        case Kind::Move:
        case Kind::Release:
            Need(m_pointer, name + " while the pointer is up (press it first)");
            // A move leaves the pointer down, a release lifts it.
            m_pointer = c.kind == Kind::Move;
            break;
        case Kind::Tap:
        case Kind::Drag:
        case Kind::Click:
            // These press and release by themselves, so they need the pointer up and leave it up.
            Need(!m_pointer, name + " while the pointer is down (release it first)");
            break;
        case Kind::Pause:
            Need(!m_paused, "pause while the application is paused");
            m_paused = true;
            m_pointer = false; // going to the background lifts every pointer
            break;
        case Kind::Resume:
            Need(m_paused, "resume while the application is not paused");
            m_paused = false;
            break;
        default:
            break;
        }
    }

private:
    // Called before the state changes, so a refused command leaves it as it was.
    static void Need(bool condition, const std::string& message) {
        if (!condition) throw LineError{message};
    }

    bool m_pointer = false;
    bool m_paused = false;
};

} // namespace

bool Script::TakesScreenshots() const {
    return std::any_of(commands.begin(), commands.end(),
                       [](const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::Screenshot; });
}

// Empty text, or text with only comments, gives a script with no commands and no error.
ScriptParse ParseScript(std::string_view text, const std::string& name) {
    ScriptParse parse;
    parse.script.name = name;
    int number = 0;
    Held held;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; end + 1 would then pass the end of the text, and
        // remove_prefix must not take more than there is.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Counted before blank lines and comments are skipped, so the number matches the line in
        // an editor.
        ++number;
        // Files with Windows line ends leave a carriage return, which Trim does not remove.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        try {
            ScriptCommand command = ParseLine(line);
            command.line = number;
            // Checked in file order and before the command is stored, since each check rests on
            // the state the lines above it left.
            held.Apply(command, Words(line)[0]);
            parse.script.commands.push_back(std::move(command));
        } catch (const LineError& error) {
            parse.error = name + ":" + std::to_string(number) + ": " + error.message;
            // A failed parse hands back no commands, so the lines before the mistake cannot be run
            // by accident.
            parse.script.commands.clear();
            return parse;
        }
    }
    return parse;
}

// A failed read comes back in the same error field as a mistake in the script, but with no line
// number.
ScriptParse LoadScript(const std::filesystem::path& file) {
    std::string error;
    const auto text = engine::ReadWholeFile(file, &error);
    if (!text) {
        ScriptParse parse;
        parse.error = "cannot read the script: " + error;
        return parse;
    }
    return ParseScript(*text, file.string());
}

} // namespace dentist::automation
