#pragma once
// Runs a parsed script against a running game: pointer, keys, focus and clock go in through the
// same paths as the machine's (engine Input, World pause, Platform clock), frames through the
// backend. It stops after the last line or a quit, and asks for the normal quit either way; the
// caller then quits the world.

#include "main/automation/Finger.h"
#include "main/automation/GameHost.h"
#include "main/automation/LevelWatch.h"
#include "main/automation/Script.h"

#include <functional>
#include <string>

namespace dentist::automation {

class ScriptRunner {
public:
    using DumpWriter = std::function<void(const std::string& line)>; // one JSON line, no newline

    ScriptRunner(GameHost host, DumpWriter writeDump);

    // Runs the commands in order; a command that cannot be done (no such button, no picture)
    // stops the run: false, with "<script>:<line>: <message>" in `error`. A quit requested by the
    // game stops the run too (true).
    bool Run(const Script& script, std::string& error);
    // Does one command; false when it cannot be done, with the reason in `message`.
    bool Do(const ScriptCommand& command, std::string& message);

private:
    void RunFrames(long long count);
    glm::vec2 Pixels(glm::vec2 fraction) const;
    void Tap(glm::vec2 pixels);

    GameHost m_host;
    DumpWriter m_writeDump;
    LevelWatch m_watch;
    Finger m_finger;
};

} // namespace dentist::automation
