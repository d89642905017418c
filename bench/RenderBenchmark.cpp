// Frame time of the renderer offscreen at the game's 540 x 960, on whatever GL the window backend
// gets without a display (Mesa's llvmpipe): a mouth of twelve content teeth before the patient's
// head, one tooth's stain texture painted every frame as the cleaning does, and the game's own
// scene as it starts. Reports the median and 99th percentile frame time, the CPU time of the
// render submission, the texture bytes uploaded per frame, the triangles drawn, the core count and
// LP_NUM_THREADS (in the label).
#include "content/GameScenes.h"
#include "content/meshes/HeadMesh.h"
#include "content/scene/SceneLayout.h"
#include "content/teeth/ToothMaterials.h"
#include "content/teeth/ToothMeshBuilder.h"
#include "content/teeth/ToothTextures.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/platform/Platform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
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

// Twelve teeth in two arched rows, the head behind them, the close-up camera in front.
struct Mouth : Offscreen {
    std::vector<std::shared_ptr<engine::Texture2D>> stains;
    std::size_t vertices = 0;

    Mouth() {
        if (!backend) return;
        auto& eye = world.CreateObject("Camera");
        eye.GetTransform().localPosition = {0.f, 0.f, -0.9f};
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.fieldOfView = content::layout::kFieldOfView;
        camera.nearClipPlane = 0.1f;
        camera.farClipPlane = 50.f;
        camera.backgroundColor = {0.93f, 0.96f, 1.f, 1.f};

        auto& head = world.CreateObject("Head");
        head.GetTransform().localPosition = -content::layout::kMouth;
        head.AddComponent<engine::MeshFilter>().sharedMesh = content::BuildHead(content::layout::Head());
        auto skin = std::make_shared<engine::Material>("Standard");
        skin->color({1.f, 0.86f, 0.76f});
        head.AddComponent<engine::MeshRenderer>().sharedMaterials = {skin};

        const auto source = content::MakeStainedTexture();
        for (int i = 0; i < 12; ++i) {
            const bool upper = i < 6;
            const int slot = i % 6;
            const auto shape =
                content::kToothShapes[static_cast<std::size_t>((upper ? 0 : 3) + std::abs(slot - 2) % 3)];
            auto& tooth = world.CreateObject("Tooth" + std::to_string(i));
            const float angle = (static_cast<float>(slot) - 2.5f) * 0.22f;
            tooth.GetTransform().localPosition = {0.3f * std::sin(angle), upper ? 0.025f : -0.025f,
                                                  0.3f * (1.f - std::cos(angle))};
            if (upper) tooth.GetTransform().localRotation = glm::quat(glm::vec3(0.f, 0.f, glm::pi<float>()));
            auto mesh = content::BuildToothMesh(shape);
            vertices += mesh->vertices.size();
            tooth.AddComponent<engine::MeshFilter>().sharedMesh = mesh;
            auto material = content::MakeToothMaterial();
            auto stain = std::make_shared<engine::Texture2D>(*source);
            stain->Apply();
            material->mainTexture(stain);
            stains.push_back(stain);
            tooth.AddComponent<engine::MeshRenderer>().sharedMaterials = {material};
        }
    }

    // A white dab on one tooth, applied: what a cleaning frame leaves for the renderer.
    void Paint(int frame) {
        engine::Texture2D& texture = *stains[static_cast<std::size_t>(frame) % stains.size()];
        const int cx = 40 + (frame * 7) % 176, cy = 40 + (frame * 13) % 176;
        for (int y = cy - kPaintRadius; y <= cy + kPaintRadius; ++y)
            for (int x = cx - kPaintRadius; x <= cx + kPaintRadius; ++x)
                texture.SetPixel(x, y, engine::Color32(255, 255, 255));
        texture.Apply();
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
    state.counters["submit_cpu_ms"] = Percentile(submissions, 0.5);
    state.counters["upload_bytes_per_frame"] = uploads / static_cast<double>(frames.size());
    state.counters["draw_calls"] = backend.GetRenderer().LastFrameStats().drawCalls;
    state.counters["triangles"] = static_cast<double>(backend.GetRenderer().LastFrameStats().triangles);
    state.counters["cores"] = std::thread::hardware_concurrency();
    // llvmpipe rasterises on one thread per core unless LP_NUM_THREADS says otherwise (0: none).
    const char* threads = std::getenv("LP_NUM_THREADS");
    state.SetLabel(backend.ContextDescription() + ", LP_NUM_THREADS=" + (threads ? threads : "unset"));
}

void BM_RenderPaintedMouth(benchmark::State& state) {
    Mouth mouth;
    if (!mouth.backend) {
        state.SkipWithError(("no offscreen GL: " + mouth.error).c_str());
        return;
    }
    state.counters["tooth_vertices"] = static_cast<double>(mouth.vertices) / 12.0;
    TimeFrames(state, *mouth.backend, [&](int frame) { mouth.Paint(frame); });
}
BENCHMARK(BM_RenderPaintedMouth)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_RenderGameScene(benchmark::State& state) {
    Offscreen game;
    if (!game.backend) {
        state.SkipWithError(("no offscreen GL: " + game.error).c_str());
        return;
    }
    content::RegisterGameScenes(game.world);
    game.world.LoadScene(0);
    game.world.RunFrame(0, 0);
    TimeFrames(state, *game.backend, [](int) {});
}
BENCHMARK(BM_RenderGameScene)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
