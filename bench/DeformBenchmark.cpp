// Cost of one filling frame and one cutting frame of a mouth: twelve teeth of ~1500 vertices with
// 60 cavity and 60 deform points each, the tool over a few points of one of them. A frame is
// Modify on every tooth, their OnUpdate (pending fills) and the mesh updates that follow.
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Platform.h"
#include "game/gameplay/TeethMeshControler.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Tandor::TeethMeshControler;
using EditMode = TeethMeshControler::EditMode;
using Point = TeethMeshControler::Point;

constexpr int kGrid = 39;         // 39 x 39 = 1521 vertices
constexpr float kSpacing = 0.01f; // a filling tool (radius 0.02) covers about a dozen of them
constexpr float kPatch = 0.044f;  // radius of a patch of about 60 points
constexpr int kTeeth = 12;
constexpr int kFramesBetweenResets = 30; // well before the worked points reach their targets

const glm::vec3 kCavityCentre{0.1f, 0.19f, 0};
const glm::vec3 kDeformCentre{0.28f, 0.19f, 0};

std::shared_ptr<engine::Mesh> MakeToothMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            mesh->vertices.emplace_back(static_cast<float>(x) * kSpacing, static_cast<float>(y) * kSpacing,
                                        0.f);
            mesh->uv.emplace_back(static_cast<float>(x) / kGrid, static_cast<float>(y) / kGrid);
        }
    std::vector<int> triangles;
    for (int y = 0; y + 1 < kGrid; ++y)
        for (int x = 0; x + 1 < kGrid; ++x) {
            const int i = y * kGrid + x;
            triangles.insert(triangles.end(), {i, i + 1, i + kGrid, i + 1, i + kGrid + 1, i + kGrid});
        }
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

auto Near(glm::vec3 centre) {
    return [centre](const Point& point) { return glm::distance(point.originalPosition, centre) < kPatch; };
}

// Modifies every tooth each frame, as the gameplay controller does through the teeth.
struct ToolHolder : engine::Component {
    std::vector<TeethMeshControler*> teeth;
    float radius = 0;
    void OnUpdate() override {
        for (TeethMeshControler* tooth : teeth)
            tooth->Modify(GetTransform(), radius);
    }
};

void RunMouth(benchmark::State& state, EditMode mode, float radius, glm::vec3 toolOver) {
    engine::Platform platform({});
    engine::World world(platform);
    engine::HeadlessBackend backend(world);

    engine::Object& prefab = world.CreatePrefab("tooth");
    prefab.AddComponent<engine::MeshFilter>().sharedMesh = MakeToothMesh();
    prefab.AddComponent<engine::MeshCollider>();
    auto& authored = prefab.AddComponent<TeethMeshControler>();
    authored.Init();
    authored.SelectPoints(Near(kCavityCentre), EditMode::Cavity);
    authored.EditPoints(EditMode::Cavity,
                        [](const Point& p) { return p.originalPosition - glm::vec3(0, 0, 0.005f); });
    authored.SelectPoints(Near(kDeformCentre), EditMode::Deform);
    authored.EditPoints(EditMode::Deform,
                        [](const Point& p) { return p.originalPosition + glm::vec3(0, 0, 0.005f); });

    auto& holder = world.CreateObject("tool").AddComponent<ToolHolder>();
    holder.radius = radius;
    for (int i = 0; i < kTeeth; ++i) {
        engine::Object& tooth = world.Instantiate(prefab);
        tooth.GetTransform().localPosition = {static_cast<float>(i), 0, 0};
        holder.teeth.push_back(tooth.GetComponent<TeethMeshControler>());
        holder.teeth.back()->editMode = mode;
    }
    holder.GetTransform().localPosition = toolOver + glm::vec3(0, 0, -1);

    backend.RunFrames(61); // fills scheduled a second ago are now applied every frame
    int frames = 0;
    for (auto _ : state) {
        backend.RunFrame();
        if (++frames % kFramesBetweenResets == 0) {
            state.PauseTiming();
            holder.teeth.front()->ResetPosition();
            state.ResumeTiming();
        }
    }
    state.counters["cavity"] = static_cast<double>(authored.cavitySelectedPoints().size());
    state.counters["deform"] = static_cast<double>(authored.deformSelectedPoints().size());
}

void BM_FillingFrame(benchmark::State& state) {
    RunMouth(state, EditMode::Cavity, 0.02f, kCavityCentre);
}
void BM_CuttingFrame(benchmark::State& state) {
    RunMouth(state, EditMode::Deform, 0.01f, kDeformCentre);
}
BENCHMARK(BM_FillingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CuttingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
