#include "main/GameRunner.h"

#include "content/GameScenes.h"
#include "engine/backends/Backend.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/services/FakeAdProvider.h"
#include "game/app/ApplicationManager.h"
#include "main/RunFolders.h"
#include "main/ScreenBackend.h"
#include "main/automation/AutoPlayer.h"
#include "main/automation/MonkeyPlayer.h"
#include "main/automation/ScriptRunner.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <random>

namespace dentist {

namespace {

constexpr float kHeadlessFrameTime = 1.f / 60.f;
constexpr double kScreenshotInterval = 2; // seconds of game time (unscaled)

// What the command line hands the run besides settings: the script, read whole, and where its
// state dumps go.
struct RunInputs {
    automation::ScriptParse script;
    std::ofstream stateOut; // not open: the dumps go to the runner's output
};

// What the options ask of the run, settled before anything starts.
struct RunPlan {
    bool windowed = false;             // a window at playing speed; else frames of a fixed length
    bool pictures = false;             // screenshots are taken: a headless run renders offscreen
    std::optional<long long> autoplay; // the levels the bot plays
    // Offscreen, a run of frames keeps only the timed pictures and the last frame's, all known a
    // frame ahead, and nothing plays it: only those frames are drawn. Scripts and the bot take
    // pictures when something happens, and a level played reads the screen: they draw every frame.
    bool drawPicturedFramesOnly = false;
    std::optional<long long> frames; // plain frames to run; none: until the window closes
};

// Screenshots every few seconds of game time and one of the last frame, named by frame number.
class Screenshots {
public:
    Screenshots(engine::Backend* backend, std::filesystem::path directory)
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

    engine::Backend* m_backend; // none: no screenshots
    std::filesystem::path m_directory;
    double m_next = kScreenshotInterval;
    long long m_lastFrame = -1;
    int m_saved = 0;
};

struct RunCounts {
    long long frames = 0;
    int pictures = 0; // the bot's and the script's
};

// 0, or the exit code of a script with a mistake (read whole first: a mistake on any line stops the
// run before anything happens) or of a state dump file that cannot be opened.
int ReadInputs(const Options& options, RunInputs& inputs) {
    if (!options.script.empty()) {
        inputs.script = automation::LoadScript(options.script);
        if (!inputs.script.error.empty()) {
            engine::Log::Error(inputs.script.error);
            return 2;
        }
    }
    if (!options.stateOut.empty()) {
        inputs.stateOut.open(options.stateOut, std::ios::app);
        if (!inputs.stateOut) {
            engine::Log::Error("cannot write the state dumps to \"" + options.stateOut + "\"");
            return 1;
        }
    }
    return 0;
}

// The platform's settings from the options, with the data and screenshot directories made; none
// (logged) when one of them cannot be.
std::optional<engine::PlatformSettings> PlatformSettingsOf(const Options& options) {
    const std::optional<RunFolders> folders = PrepareRunFolders(options.dataDirectory);
    if (!folders) return std::nullopt;
    engine::PlatformSettings settings;
    settings.dataDirectory = folders->data;
    settings.configDirectory = folders->config;
    settings.stateDirectory = folders->state;
    settings.release = std::string("dentist ") + GameVersion();
    settings.clockStartUtc = options.clock;
    settings.offline = options.offline;
    settings.language = options.language.empty() ? engine::SystemLanguageFromEnvironment() : options.language;
    std::string error;
    if (!options.screenshotDirectory.empty() &&
        !engine::EnsureDirectory(options.screenshotDirectory, &error)) {
        engine::Log::Error("cannot use the screenshot directory: " + error);
        return std::nullopt;
    }
    return settings;
}

RunPlan PlanRun(const Options& options, const automation::Script& script, std::ostream& out) {
    const bool display = ScreenAvailable();
    if (!options.headless && !display)
        out << "dentist: no display (DISPLAY and WAYLAND_DISPLAY unset); running headless\n";
    RunPlan plan;
    plan.windowed = !options.headless && display && options.script.empty(); // scripts run headless
    plan.pictures = !options.screenshotDirectory.empty() || script.TakesScreenshots();
    // Without a window and with nothing else asked for, the demo is the bot playing a level.
    const bool demo = !plan.windowed && !options.frames && options.script.empty() && !options.monkey;
    plan.autoplay = options.autoplay ? options.autoplay : demo ? std::optional<long long>(1) : std::nullopt;
    plan.drawPicturedFramesOnly = plan.pictures && !plan.windowed && !plan.autoplay && options.script.empty();
    plan.frames = options.frames;
    return plan;
}

// The window, the offscreen renderer when a headless run takes pictures, or the pure headless
// backend; none (logged) when the renderer cannot start.
std::unique_ptr<engine::Backend> MakeBackend(engine::World& world, const RunPlan& plan) {
    if (!plan.windowed && !plan.pictures)
        return std::make_unique<engine::HeadlessBackend>(world, kHeadlessFrameTime);
    return MakeScreenBackend(world, plan.windowed, kHeadlessFrameTime);
}

bool StartScene(engine::World& world) {
    content::RegisterGameScenes(world);
    if (!world.LoadScene(0)) return false;
    world.RunFrame(0, 0); // applies the load; the frames after it are the game's first
    return true;
}

// The game as the automation drives it: every frame counted and followed by the timed screenshots.
automation::GameHost HostOf(engine::World& world, engine::Backend& backend, const RunPlan& plan,
                            Screenshots& shots, RunCounts& counts) {
    automation::GameHost host;
    host.world = &world;
    host.runFrame = [&world, &backend, &plan, &shots, &counts] {
        if (plan.drawPicturedFramesOnly)
            backend.SetDrawsFrames(counts.frames + 1 == plan.frames ||
                                   shots.DueAfter(world.GetTime(), kHeadlessFrameTime));
        backend.RunFrame();
        ++counts.frames;
        shots.AfterFrame(world.GetTime());
    };
    host.saveScreenshot = [&backend, &counts](const std::filesystem::path& file) {
        const bool saved = backend.SaveScreenshot(file);
        counts.pictures += saved ? 1 : 0;
        return saved;
    };
    return host;
}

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

// Lets the monkey play `seconds` of game time, seeded by --seed (else at random, told so that the
// run can be repeated).
void RunMonkey(long long seconds, const automation::GameHost& host, const Options& options,
               std::ostream& out) {
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
    automation::MonkeyPlayer monkey(host, seed);
    monkey.Run(static_cast<double>(seconds));
    out << "dentist: monkey of seed " << seed << " played: " << monkey.Summary() << "\n";
}

// Runs up to `frames` frames (without a count, until a window is closed) or until a quit is requested.
void RunPlainFrames(std::optional<long long> frames, const automation::GameHost& host,
                    const RunCounts& counts) {
    while ((!frames || counts.frames < *frames) && !host.world->GetPlatform().QuitRequested())
        host.runFrame();
}

// The script, else the bot, else plain frames; the exit code.
int RunMode(const Options& options, const RunPlan& plan, RunInputs& inputs, const automation::GameHost& host,
            const RunCounts& counts, std::ostream& out) {
    if (!options.script.empty()) return RunScript(inputs.script.script, host, inputs.stateOut, out);
    if (plan.autoplay) return RunBot(*plan.autoplay, host, options, out);
    if (options.monkey) {
        RunMonkey(*options.monkey, host, options, out);
        return 0;
    }
    RunPlainFrames(options.frames, host, counts);
    return 0;
}

void PrintSummary(const Options& options, const RunPlan& plan, const engine::World& world,
                  const RunCounts& counts, int timedScreenshots, std::ostream& out) {
    out << "dentist: " << (plan.windowed ? "window" : "headless") << " run of " << counts.frames
        << " frames (" << world.GetTime().unscaledTime << " s)\n";
    if (!options.screenshotDirectory.empty())
        out << "  screenshots: " << timedScreenshots + counts.pictures << " in "
            << options.screenshotDirectory << "\n";
    if (!Tandor::ApplicationManager::isInitialized()) return;
    const engine::Platform& platform = world.GetPlatform();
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

} // namespace

int RunGame(const Options& options, std::ostream& out, const WorldObserver& observe) {
    RunInputs inputs;
    if (const int failed = ReadInputs(options, inputs)) return failed;
    const std::optional<engine::PlatformSettings> settings = PlatformSettingsOf(options);
    if (!settings) return 1;
    if (options.seed) engine::Random::Shared().Seed(*options.seed);
    const RunPlan plan = PlanRun(options, inputs.script.script, out);

    engine::Platform platform(*settings);
    engine::World world(platform);
    if (options.fakeAds) engine::FakeAdProvider::Install(world);
    const std::unique_ptr<engine::Backend> backend = MakeBackend(world, plan);
    if (!backend) return 1;
    out << "dentist: " << backend->Describe() << "\n";
    if (!StartScene(world)) return 1;
    // The scene load made the root and its configuration; nothing has read the tuning yet.
    if (Tandor::ApplicationManager::isInitialized()) {
        Tandor::GameConfig::GameSettings& game = Tandor::ApplicationManager::config().game;
        game.gumHitMoodLoss = options.gumHitMoodLoss;
        game.resultScreens = options.resultScreens;
        game.notificationOffer = options.notificationOffer;
    }

    // The bot takes its own pictures (one per activity and win) instead of the timed ones.
    const bool timed = !options.screenshotDirectory.empty() && !plan.autoplay;
    Screenshots shots(timed ? backend.get() : nullptr, options.screenshotDirectory);
    RunCounts counts;
    if (observe) observe(&world);
    const int status =
        RunMode(options, plan, inputs, HostOf(world, *backend, plan, shots, counts), counts, out);
    shots.AtEnd(world.GetTime());

    PrintSummary(options, plan, world, counts, shots.Saved(), out);
    // Kept past the quit, which saves and then ends the root that owns the records.
    const std::shared_ptr<const Tandor::GameDatas> datas =
        Tandor::ApplicationManager::isInitialized() ? Tandor::ApplicationManager::singleton()->m_gameDatas
                                                    : nullptr;
    if (observe) observe(nullptr);
    world.Quit();
    if (datas && datas->saveFailed()) {
        out << "dentist: quit, but the progress could not be saved\n";
        return status == 0 ? 1 : status;
    }
    out << "dentist: quit cleanly\n";
    return status;
}

} // namespace dentist
