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
#include "game/app/ApplicationManager.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

namespace dentist {

namespace {

constexpr long long kDemoFrames = 180; // three seconds at the headless frame time
constexpr float kHeadlessFrameTime = 1.f / 60.f;
constexpr double kScreenshotInterval = 2; // seconds of game time (unscaled)

// Screenshots every few seconds of game time and one of the last frame, named by frame number.
class Screenshots {
public:
    Screenshots(engine::SdlBackend* backend, std::filesystem::path directory)
        : m_backend(backend), m_directory(std::move(directory)) {}

    void AfterFrame(const engine::Time& time) {
        if (!m_backend || time.unscaledTime + 1e-6 < m_next) return;
        Save(time.frameCount);
        while (m_next <= time.unscaledTime + 1e-6)
            m_next += kScreenshotInterval;
    }
    void AtEnd(const engine::Time& time) {
        if (m_backend && time.frameCount != m_lastFrame) Save(time.frameCount);
    }
    int Saved() const { return m_saved; }

private:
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

} // namespace

int RunGame(const Options& options, std::ostream& out) {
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

    const bool windowed = !options.headless && engine::SdlBackend::DisplayAvailable();
    if (!options.headless && !windowed)
        out << "dentist: no display (DISPLAY and WAYLAND_DISPLAY unset); running headless\n";

    engine::Platform platform(settings);
    engine::World world(platform);
    std::unique_ptr<engine::SdlBackend> sdl;
    std::unique_ptr<engine::HeadlessBackend> headless;
    if (windowed || screenshots) {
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
    Screenshots shots(sdl.get(), options.screenshotDirectory);

    content::RegisterGameScenes(world);
    if (!world.LoadScene(0)) return 1;
    world.RunFrame(0, 0); // applies the load; the frames below are the game's first
    // A window runs until it is closed unless a frame count is given.
    const std::optional<long long> limit = windowed ? options.frames : options.frames.value_or(kDemoFrames);
    long long frames = 0;
    while ((!limit || frames < *limit) && !platform.QuitRequested()) {
        if (sdl)
            sdl->RunFrame();
        else
            headless->RunFrame();
        ++frames;
        shots.AfterFrame(world.GetTime());
    }
    shots.AtEnd(world.GetTime());

    out << "dentist: " << (windowed ? "window" : "headless") << " run of " << frames << " frames ("
        << world.GetTime().unscaledTime << " s)\n";
    if (screenshots)
        out << "  screenshots: " << shots.Saved() << " in " << options.screenshotDirectory << "\n";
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
    return 0;
}

} // namespace dentist
