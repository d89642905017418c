// Cost of the tool's ray cast into a mouth of twelve tooth-sized meshes (~1600 vertices and ~3000
// triangles each), as cast once per frame per tool.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr float kRadius = 0.05f;
constexpr float kSpacing = 0.12f;

// A latitude-longitude sphere: (rings + 1) * (segments + 1) vertices, 2 * rings * segments triangles.
std::shared_ptr<engine::Mesh> Sphere(int rings, int segments) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth =
                glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
            mesh->vertices.emplace_back(kRadius * std::sin(polar) * std::cos(azimuth),
                                        kRadius * std::cos(polar),
                                        kRadius * std::sin(polar) * std::sin(azimuth));
            mesh->uv.emplace_back(static_cast<float>(segment) / static_cast<float>(segments),
                                  static_cast<float>(ring) / static_cast<float>(rings));
        }
    }
    std::vector<int> triangles;
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const int a = ring * (segments + 1) + segment;
            const int b = a + segments + 1;
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

// Two rows of six teeth in the XY plane; tooth (row, column) is centred at ToothCentre(row, column).
glm::vec3 ToothCentre(int row, int column) {
    return {static_cast<float>(column) * kSpacing, static_cast<float>(row) * kSpacing, 0.f};
}

struct Mouth {
    engine::Platform platform{{}};
    engine::World world{platform};
    std::vector<std::shared_ptr<engine::Mesh>> meshes; // row by row

    Mouth() {
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 6; ++column) {
                auto& tooth = world.CreateObject("tooth");
                tooth.GetTransform().localPosition = ToothCentre(row, column);
                meshes.push_back(Sphere(38, 40));
                tooth.AddComponent<engine::MeshCollider>().sharedMesh = meshes.back();
            }
        }
    }
};

// `editedTooth` >= 0: that tooth's mesh changes before every cast, as under the filling tool.
void Cast(benchmark::State& state, const glm::vec3& origin, const glm::vec3& direction, bool expectHit,
          int editedTooth = -1) {
    Mouth mouth;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(mouth.world, origin, direction, 200.f, hit) != expectHit) {
        state.SkipWithError("the ray does not do what the case says");
        return;
    }
    for (auto _ : state) {
        if (editedTooth >= 0) mouth.meshes[static_cast<std::size_t>(editedTooth)]->MarkChanged();
        benchmark::DoNotOptimize(engine::Physics::Raycast(mouth.world, origin, direction, 200.f, hit));
        benchmark::DoNotOptimize(hit);
    }
}

// The tool in front of the mouth, pointing at one tooth.
void BM_RaycastHitsOneTooth(benchmark::State& state) {
    const glm::vec3 target = ToothCentre(1, 2) + glm::vec3(0.01f, 0.02f, 0.f);
    Cast(state, target - glm::vec3(0, 0, 1), {0, 0, 1}, true);
}
BENCHMARK(BM_RaycastHitsOneTooth);

// The same while that tooth is being deformed: its ray-cast shape is rebuilt before each cast.
void BM_RaycastHitsAnEditedTooth(benchmark::State& state) {
    const glm::vec3 target = ToothCentre(1, 2) + glm::vec3(0.01f, 0.02f, 0.f);
    Cast(state, target - glm::vec3(0, 0, 1), {0, 0, 1}, true, 6 + 2);
}
BENCHMARK(BM_RaycastHitsAnEditedTooth);

// Another tooth is being deformed: only its bounds are refreshed, its triangles are never reached.
void BM_RaycastBesideAnEditedTooth(benchmark::State& state) {
    const glm::vec3 target = ToothCentre(1, 2) + glm::vec3(0.01f, 0.02f, 0.f);
    Cast(state, target - glm::vec3(0, 0, 1), {0, 0, 1}, true, 0);
}
BENCHMARK(BM_RaycastBesideAnEditedTooth);

// Along a row, hitting its first tooth: the others' bounds start beyond the hit and are skipped.
void BM_RaycastAlongARow(benchmark::State& state) {
    Cast(state, ToothCentre(0, 0) + glm::vec3(-1.f, 0.01f, 0.01f), {1, 0, 0}, true);
}
BENCHMARK(BM_RaycastAlongARow);

// The worst case: along a row through the corners of six teeth's bounds, missing every sphere, so
// every one of them is tested triangle by triangle.
void BM_RaycastThroughSixBoundsMissing(benchmark::State& state) {
    Cast(state, ToothCentre(0, 0) + glm::vec3(-1.f, 0.045f, 0.045f), {1, 0, 0}, false);
}
BENCHMARK(BM_RaycastThroughSixBoundsMissing);

// Past the mouth: only bounds tests.
void BM_RaycastMissesEveryBound(benchmark::State& state) {
    Cast(state, {0, 1, -1}, {0, 0, 1}, false);
}
BENCHMARK(BM_RaycastMissesEveryBound);

} // namespace
