#include "main/GameRunner.h"

#include "content/GameScenes.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"
#include "game/app/ApplicationManager.h"

#include <ostream>

namespace dentist {

namespace {
constexpr long long kDemoFrames = 180; // three seconds at the headless frame time
}

int RunHeadless(const Options& options, std::ostream& out) {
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
    if (options.seed) engine::Random::Shared().Seed(*options.seed);

    engine::Platform platform(settings);
    engine::World world(platform);
    engine::HeadlessBackend backend(world);
    content::RegisterGameScenes(world);
    if (!world.LoadScene(0)) return 1;
    world.RunFrame(0, 0); // applies the load; the frames below are the game's first
    const long long frames = backend.RunFrames(options.frames.value_or(kDemoFrames));

    out << "dentist: headless run of " << frames << " frames ("
        << static_cast<double>(frames) * backend.FrameTime() << " s)\n";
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
