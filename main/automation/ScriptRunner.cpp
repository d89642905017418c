/*
 * Carries out a script one command at a time: Run passes each command to Do, which turns it into
 * finger, key, pause or clock input on the world, or into a dump or screenshot. Press, Move,
 * Release, Pause, Resume and Clock run no frame themselves, so the game steps on them only when a
 * later command runs frames. Script positions are fractions of the screen and become pixels when
 * the command is carried out.
 */
#include "main/automation/ScriptRunner.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSpace.h"
#include "main/automation/ScreenFractions.h"
#include "main/automation/StateDump.h"
#include "main/automation/UiSnapshot.h"

#include <glm/common.hpp>

namespace dentist::automation {

// The finger takes its input from m_host and not from `host`, which has been moved from by then.
// This relies on m_host being declared before m_finger.
ScriptRunner::ScriptRunner(GameHost host, DumpWriter writeDump)
    : m_host(std::move(host)), m_writeDump(std::move(writeDump)), m_finger(engine::Input::Of(*m_host.world)) {
}

bool ScriptRunner::Run(const Script& script, std::string& error) {
    engine::Platform& platform = m_host.world->GetPlatform();
    for (const ScriptCommand& command : script.commands) {
        if (platform.QuitRequested()) break;
        std::string message;
        if (!Do(command, message)) {
            error = script.name + ":" + std::to_string(command.line) + ": " + message;
            platform.RequestQuit();
            return false;
        }
    }
    platform.RequestQuit();
    return true;
}

// The quit is checked before each frame: if frame 3 of 100 requests it, the other 97 are not run.
// A count of zero or less runs none.
void ScriptRunner::RunFrames(long long count) {
    const engine::Platform& platform = m_host.world->GetPlatform();
    for (long long i = 0; i < count && !platform.QuitRequested(); ++i)
        m_host.runFrame();
}

glm::vec2 ScriptRunner::Pixels(glm::vec2 fraction) const {
    return FractionToPixels(fraction, engine::ScreenSizeOf(*m_host.world));
}

// The frame between press and lift lets the game see the finger down; the second lets it react to
// the release before the next command.
void ScriptRunner::Tap(glm::vec2 pixels) {
    m_finger.Press(pixels);
    RunFrames(1);
    m_finger.Lift();
    RunFrames(1);
}

bool ScriptRunner::Do(const ScriptCommand& c, std::string& message) {
    using Kind = ScriptCommand::Kind;
    engine::World& world = *m_host.world;
    engine::Input& input = engine::Input::Of(world);
    switch (c.kind) {
    case Kind::Frames:
        RunFrames(c.frames);
        return true;
    case Kind::Press:
        m_finger.Press(Pixels(c.at));
        return true;
    case Kind::Move:
        m_finger.MoveTo(Pixels(c.at));
        return true;
    case Kind::Release:
        m_finger.Lift();
        return true;
    case Kind::Tap:
        Tap(Pixels(c.at));
        return true;
    case Kind::Drag:
        m_finger.Press(Pixels(c.at));
        RunFrames(1);
        // Starts at 1 because the press already stands at c.at. With 4 frames, t is 0.25, 0.5,
        // 0.75 and 1, so the finger ends exactly on c.to. With 0 frames the loop, and so the
        // division, is skipped.
        for (long long i = 1; i <= c.frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(c.frames);
            m_finger.MoveTo(Pixels(glm::mix(c.at, c.to, t)));
            RunFrames(1);
        }
        m_finger.Lift();
        RunFrames(1);
        return true;
    case Kind::Click: {
        // The point is already in pixels, so it goes to Tap without passing through Pixels.
        const auto point = FindTapPoint(world, c.text, message);
        if (!point) return false;
        Tap(*point);
        return true;
    }
    case Kind::KeyBack:
        input.PressBack();
        RunFrames(1);
        return true;
    case Kind::KeyAxis:
        input.SetAxis(c.text, c.value);
        RunFrames(c.frames);
        input.SetAxis(c.text, 0);
        return true;
    case Kind::Pause:
        // As the window backend does on losing focus: nothing stays held in the background.
        m_finger.Lift();
        world.SetApplicationPaused(true);
        return true;
    case Kind::Resume:
        world.SetApplicationPaused(false);
        return true;
    case Kind::Clock:
        world.GetPlatform().Clock().Advance(c.seconds);
        return true;
    case Kind::Dump:
        m_writeDump(DumpState(world, m_watch).dump());
        return true;
    case Kind::Screenshot: {
        // The host may come without this function, and calling an empty std::function would throw.
        if (!m_host.saveScreenshot) {
            message = "no renderer to take a screenshot with";
            return false;
        }
        const std::filesystem::path file(c.text);
        std::string error;
        // A bare file name has no parent path, so there is no directory to create.
        if (file.has_parent_path() && !engine::EnsureDirectory(file.parent_path(), &error)) {
            message = "cannot write the screenshot: " + error;
            return false;
        }
        if (m_host.saveScreenshot(file)) return true;
        message = "cannot write the screenshot \"" + c.text + "\"";
        return false;
    }
    case Kind::Quit:
        world.GetPlatform().RequestQuit();
        return true;
    }
    return true;
}

} // namespace dentist::automation
