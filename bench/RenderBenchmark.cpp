// Frame time of the renderer offscreen at the game's 540 x 960, on whatever GL the window backend
// gets without a display (Mesa's llvmpipe), in the game's own scene (the patient's head with twelve
// teeth of some 1700 vertices): the close-up view with one tooth's stain texture painted every
// frame as the cleaning does, the whole patient as the game starts, and the real game played by the
// bot through the first five levels, one activity each. Reports the median and 99th
// percentile frame time (and the slowest frame of the real play), the CPU time of the render submission, the texture bytes uploaded per frame, the
// triangles drawn, the core count and LP_NUM_THREADS (in the label).
#include "content/GameScenes.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/platform/Platform.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/Activity.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Teeth.h"
#include "main/automation/AutoPlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPaintRadius = 6; // texels: a brush mark on the 256 stain texture

struct Offscreen {
    engine::Platform platform{{}};
    engine::World world{platform};
    std::unique_ptr<engine::SdlBackend> backend;
    std::string error;

    Offscreen() {
        engine::SdlBackendSettings settings;
        settings.offscreen = true;
        settings.fixedFrameTime = 1.f / 60.f;
        backend = engine::SdlBackend::Create(world, settings, error);
    }
};

// The game's scene as it starts (the patient with twelve teeth); the close-up view optionally.
struct GameScene : Offscreen {
    std::vector<std::shared_ptr<engine::Texture2D>> stains; // the teeth's own textures
    std::size_t toothVertices = 0;

    explicit GameScene(bool closeUp) {
        if (!backend) return;
        content::RegisterGameScenes(world);
        world.LoadScene(0);
        world.RunFrame(0, 0);
        if (closeUp)
            if (engine::Object* marker = world.ActiveScene().Find("GamePlayCamera")) marker->SetActive(true);
        backend->RunFrames(60); // the level's teeth are in, the camera has glided to its view
        for (std::size_t i = 0; i < world.ActiveScene().RootCount(); ++i)
            FindTeeth(world.ActiveScene().Root(i));
    }

    void FindTeeth(const engine::Object& object) {
        const auto* renderer = object.GetComponent<engine::MeshRenderer>();
        const auto* filter = object.GetComponent<engine::MeshFilter>();
        if (object.GetComponent<Tandor::Teeth>() && renderer && filter && filter->sharedMesh &&
            !renderer->sharedMaterials.empty() && renderer->sharedMaterials[0])
            if (auto stain = renderer->sharedMaterials[0]->mainTexture()) {
                stains.push_back(stain);
                toothVertices += filter->sharedMesh->vertices.size();
            }
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            FindTeeth(object.Child(i));
    }

    // A white dab on the tooth under the spray, applied: what a cleaning frame leaves for the renderer.
    void Paint(int frame) {
        if (stains.empty()) return;
        engine::Texture2D& texture = *stains.front();
        const int cx = 40 + (frame * 7) % 176, cy = 40 + (frame * 13) % 176;
        for (int y = cy - kPaintRadius; y <= cy + kPaintRadius; ++y)
            for (int x = cx - kPaintRadius; x <= cx + kPaintRadius; ++x)
                texture.SetPixel(x, y, engine::Color32(255, 255, 255));
        texture.Apply({cx - kPaintRadius, cy - kPaintRadius, 2 * kPaintRadius + 1, 2 * kPaintRadius + 1});
    }
};

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Times each frame (events, world frame, render, waiting for the pixels) and reports the figures.
template <class BeforeFrame>
void TimeFrames(benchmark::State& state, engine::SdlBackend& backend, BeforeFrame beforeFrame) {
    for (int warm = 0; warm < 10; ++warm)
        backend.RunFrame(); // shaders compiled, everything uploaded
    std::vector<double> frames, submissions;
    double uploads = 0;
    int frame = 0;
    for (auto _ : state) {
        beforeFrame(frame++);
        const auto start = std::chrono::steady_clock::now();
        backend.RunFrame();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        const engine::RenderStats& stats = backend.GetRenderer().LastFrameStats();
        frames.push_back(ms);
        submissions.push_back(stats.submissionMilliseconds);
        uploads += static_cast<double>(stats.textureUploadBytes);
    }
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    // The renderer's time issuing GL commands; on llvmpipe it holds the driver's vertex work and
    // triangle binning, which run on the calling thread.
    state.counters["submit_cpu_ms"] = Percentile(submissions, 0.5);
    state.counters["upload_bytes_per_frame"] = uploads / static_cast<double>(frames.size());
    state.counters["draw_calls"] = backend.GetRenderer().LastFrameStats().drawCalls;
    state.counters["triangles"] = static_cast<double>(backend.GetRenderer().LastFrameStats().triangles);
    state.counters["cores"] = std::thread::hardware_concurrency();
    // llvmpipe rasterises on one thread per core unless LP_NUM_THREADS says otherwise (0: none).
    const char* threads = std::getenv("LP_NUM_THREADS");
    state.SetLabel(backend.ContextDescription() + ", LP_NUM_THREADS=" + (threads ? threads : "unset"));
}

// The close-up view while the cleaning paints one tooth a frame.
void BM_RenderCloseUpPainting(benchmark::State& state) {
    GameScene scene(true);
    if (!scene.backend) {
        state.SkipWithError(("no offscreen GL: " + scene.error).c_str());
        return;
    }
    state.counters["teeth"] = static_cast<double>(scene.stains.size());
    if (!scene.stains.empty())
        state.counters["tooth_vertices"] =
            static_cast<double>(scene.toothVertices) / static_cast<double>(scene.stains.size());
    TimeFrames(state, *scene.backend, [&](int frame) { scene.Paint(frame); });
}
BENCHMARK(BM_RenderCloseUpPainting)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// The whole patient, as the game starts.
void BM_RenderHomeView(benchmark::State& state) {
    GameScene scene(false);
    if (!scene.backend) {
        state.SkipWithError(("no offscreen GL: " + scene.error).c_str());
        return;
    }
    TimeFrames(state, *scene.backend, [](int) {});
}
BENCHMARK(BM_RenderHomeView)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// The bot plays the authored levels that bring in one activity each; every frame of an activity is
// timed whole (events, game logic, rendering, waiting for the pixels), per activity.
void BM_RenderEachActivity(benchmark::State& state) {
    const auto directory =
        std::filesystem::temp_directory_path() / ("dentist-bench-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    engine::Random::Shared().Seed(3);
    std::map<std::string, std::vector<double>> frames; // by activity
    {
        engine::PlatformSettings settings;
        settings.dataDirectory = directory;
        engine::Platform platform(settings);
        engine::World world(platform);
        engine::SdlBackendSettings offscreen;
        offscreen.offscreen = true;
        offscreen.fixedFrameTime = 1.f / 60.f;
        std::string error;
        auto backend = engine::SdlBackend::Create(world, offscreen, error);
        if (!backend) {
            state.SkipWithError(("no offscreen GL: " + error).c_str());
            return;
        }
        content::RegisterGameScenes(world);
        world.LoadSceneNow("InitScene");
        backend->RunFrames(3);
        dentist::automation::GameHost host{
            &world,
            [&] {
                const auto start = std::chrono::steady_clock::now();
                backend->RunFrame();
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count();
                const Tandor::GameManager* game = Tandor::GameManager::Instance();
                if (game && game->gameState() == Tandor::GameManager::GameState::Game &&
                    game->activity() != Tandor::Activity::None && game->activity() != Tandor::Activity::End)
                    frames[Tandor::ActivityName(game->activity())].push_back(ms);
            },
            {}};
        std::ostringstream progress;
        for (auto _ : state) {
            dentist::automation::AutoPlayer bot(host, {.levels = 5}, progress);
            if (!bot.Run(error)) {
                state.SkipWithError(error.c_str());
                break;
            }
        }
        world.Quit();
    }
    std::vector<double> all;
    for (const auto& [activity, times] : frames) {
        state.counters[activity + "_median_ms"] = Percentile(times, 0.5);
        state.counters[activity + "_p99_ms"] = Percentile(times, 0.99);
        state.counters[activity + "_max_ms"] = Percentile(times, 1.0);
        all.insert(all.end(), times.begin(), times.end());
    }
    if (!all.empty()) {
        state.counters["p99_ms"] = Percentile(all, 0.99);
        state.counters["max_ms"] = Percentile(all, 1.0);
    }
    state.counters["cores"] = std::thread::hardware_concurrency();
    const char* threads = std::getenv("LP_NUM_THREADS");
    state.SetLabel(std::string("LP_NUM_THREADS=") + (threads ? threads : "unset"));
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}
BENCHMARK(BM_RenderEachActivity)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
