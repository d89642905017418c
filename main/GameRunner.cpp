#include "main/GameRunner.h"

#include "content/GameScenes.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/services/FakeAdProvider.h"
#include "game/app/ApplicationManager.h"
#include "main/automation/AutoPlayer.h"
#include "main/automation/ScriptRunner.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>

namespace dentist {

namespace {

constexpr float kHeadlessFrameTime = 1.f / 60.f;
constexpr double kScreenshotInterval = 2; // seconds of game time (unscaled)

// Screenshots every few seconds of game time and one of the last frame, named by frame number.
class Screenshots {
public:
    Screenshots(engine::SdlBackend* backend, std::filesystem::path directory)
        : m_backend(backend), m_directory(std::move(directory)) {}

    void AfterFrame(const engine::Time& time) {
        if (!m_backend || !Due(time.unscaledTime)) return;
        Save(time.frameCount);
        while (m_next <= time.unscaledTime + 1e-6)
            m_next += kScreenshotInterval;
    }
    // Whether AfterFrame saves a picture of the next frame, one of `frameTime` unscaled seconds.
    bool DueAfter(const engine::Time& time, float frameTime) const {
        return m_backend && Due(time.unscaledTime + frameTime);
    }
    void AtEnd(const engine::Time& time) {
        if (m_backend && time.frameCount != m_lastFrame) Save(time.frameCount);
    }
    int Saved() const { return m_saved; }

private:
    bool Due(double unscaledTime) const { return unscaledTime + 1e-6 >= m_next; }
    void Save(long long frame) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
        if (m_backend->SaveScreenshot(m_directory / name)) ++m_saved;
        m_lastFrame = frame;
    }

    engine::SdlBackend* m_backend; // none: no screenshots
    std::filesystem::path m_directory;
    double m_next = kScreenshotInterval;
    long long m_lastFrame = -1;
    int m_saved = 0;
};

// Runs the script, its dumps appended to `stateOut` when open, else written to `out`; the exit code.
int RunScript(const automation::Script& script, const automation::GameHost& host, std::ofstream& stateOut,
              std::ostream& out) {
    automation::ScriptRunner runner(host, [&](const std::string& line) {
        (stateOut.is_open() ? static_cast<std::ostream&>(stateOut) : out) << line << std::endl;
    });
    std::string error;
    if (runner.Run(script, error)) return 0;
    engine::Log::Error(error);
    return 1;
}

// Lets the bot play `levels` levels; the exit code.
int RunBot(long long levels, const automation::GameHost& host, const Options& options, std::ostream& out) {
    automation::AutoPlaySettings settings;
    settings.levels = levels;
    settings.screenshotDirectory = options.screenshotDirectory;
    automation::AutoPlayer bot(host, settings, out);
    std::string error;
    if (bot.Run(error)) {
        out << "dentist: autoplay won " << bot.LevelsWon() << " of " << levels << " levels\n";
        return 0;
    }
    engine::Log::Error("autoplay: " + error);
    return 1;
}

} // namespace

int RunGame(const Options& options, std::ostream& out) {
    // The whole script is read first: a mistake on any line stops the run before anything happens.
    automation::ScriptParse script;
    if (!options.script.empty()) {
        script = automation::LoadScript(options.script);
        if (!script.error.empty()) {
            engine::Log::Error(script.error);
            return 2;
        }
    }
    std::ofstream stateOut;
    if (!options.stateOut.empty()) {
        stateOut.open(options.stateOut, std::ios::app);
        if (!stateOut) {
            engine::Log::Error("cannot write the state dumps to \"" + options.stateOut + "\"");
            return 1;
        }
    }
    engine::PlatformSettings settings;
    settings.dataDirectory = options.dataDirectory.empty() ? engine::DefaultDataDirectory("dentist")
                                                           : std::filesystem::path(options.dataDirectory);
    settings.clockStartUtc = options.clock;
    settings.offline = options.offline;
    settings.language = options.language.empty() ? engine::SystemLanguageFromEnvironment() : options.language;
    std::string error;
    if (!engine::EnsureDirectory(settings.dataDirectory, &error)) {
        engine::Log::Error("cannot use the data directory: " + error);
        return 1;
    }
    const bool screenshots = !options.screenshotDirectory.empty();
    if (screenshots && !engine::EnsureDirectory(options.screenshotDirectory, &error)) {
        engine::Log::Error("cannot use the screenshot directory: " + error);
        return 1;
    }
    if (options.seed) engine::Random::Shared().Seed(*options.seed);

    const bool display = engine::SdlBackend::DisplayAvailable();
    const bool windowed = !options.headless && display && options.script.empty(); // scripts run headless
    if (!options.headless && !display)
        out << "dentist: no display (DISPLAY and WAYLAND_DISPLAY unset); running headless\n";
    // Without a window and with nothing else asked for, the demo is the bot playing a level.
    const std::optional<long long> autoplay = options.autoplay ? options.autoplay
                                              : !windowed && !options.frames && options.script.empty()
                                                  ? std::optional<long long>(1)
                                                  : std::nullopt;

    engine::Platform platform(settings);
    engine::World world(platform);
    if (options.fakeAds) engine::FakeAdProvider::Install(world);
    std::unique_ptr<engine::SdlBackend> sdl;
    std::unique_ptr<engine::HeadlessBackend> headless;
    if (windowed || screenshots || script.script.TakesScreenshots()) {
        engine::SdlBackendSettings window;
        window.offscreen = !windowed;
        if (!windowed) window.fixedFrameTime = kHeadlessFrameTime; // reproducible pictures
        sdl = engine::SdlBackend::Create(world, window, error);
        if (!sdl) {
            engine::Log::Error("cannot render: " + error);
            return 1;
        }
        out << "dentist: " << (windowed ? "window" : "offscreen") << " on " << sdl->ContextDescription()
            << "\n";
    } else {
        headless = std::make_unique<engine::HeadlessBackend>(world, kHeadlessFrameTime);
    }
    // The bot takes its own pictures (one per activity and win) instead of the timed ones.
    Screenshots shots(autoplay ? nullptr : sdl.get(), options.screenshotDirectory);
    // Offscreen, a run of frames keeps only the timed pictures and the last frame's, all known a frame
    // ahead, and nothing plays it: only those frames are drawn. Scripts and the bot take pictures when
    // something happens, and a level played reads the screen: they draw every frame.
    const bool drawPicturedFramesOnly = sdl && !windowed && !autoplay && options.script.empty();
    if (drawPicturedFramesOnly) sdl->GetRenderer().SetDrawsFrames(false);

    content::RegisterGameScenes(world);
    if (!world.LoadScene(0)) return 1;
    world.RunFrame(0, 0); // applies the load; the frames below are the game's first
    long long frames = 0;
    automation::GameHost host;
    host.world = &world;
    host.runFrame = [&] {
        if (drawPicturedFramesOnly)
            sdl->GetRenderer().SetDrawsFrames(frames + 1 == options.frames ||
                                              shots.DueAfter(world.GetTime(), kHeadlessFrameTime));
        if (sdl)
            sdl->RunFrame();
        else
            headless->RunFrame();
        ++frames;
        shots.AfterFrame(world.GetTime());
    };
    int pictures = 0; // the bot's and the script's
    if (sdl)
        host.saveScreenshot = [&](const std::filesystem::path& file) {
            const bool saved = sdl->SaveScreenshot(file);
            pictures += saved ? 1 : 0;
            return saved;
        };
    int status = 0;
    if (!options.script.empty()) {
        status = RunScript(script.script, host, stateOut, out);
    } else if (autoplay) {
        status = RunBot(*autoplay, host, options, out);
    } else {
        // A window runs until it is closed unless a frame count is given; headless, one always is.
        while ((!options.frames || frames < *options.frames) && !platform.QuitRequested())
            host.runFrame();
    }
    shots.AtEnd(world.GetTime());

    out << "dentist: " << (windowed ? "window" : "headless") << " run of " << frames << " frames ("
        << world.GetTime().unscaledTime << " s)\n";
    if (screenshots)
        out << "  screenshots: " << shots.Saved() + pictures << " in " << options.screenshotDirectory << "\n";
    if (Tandor::ApplicationManager::isInitialized()) {
        const auto& datas = Tandor::ApplicationManager::datas();
        out << "  data directory: " << platform.DataDirectory().string() << "\n"
            << "  culture: " << Tandor::ApplicationManager::currentCulture().Name() << " (language "
            << platform.SystemLanguage() << ")\n"
            << "  session " << datas.sessionCount() << ", level " << datas.level() + 1 << ", coins "
            << datas.coins() << "\n"
            << "  internet " << (platform.InternetReachable() ? "reachable" : "unreachable")
            << ", launch calendar "
            << (Tandor::ApplicationManager::utcInitialized() ? "initialised" : "not initialised") << "\n";
    }
    world.Quit();
    out << "dentist: quit cleanly\n";
    return status;
}

} // namespace dentist
