// The per-frame costs of the tooth activities on a twelve-tooth mouth built from the real content:
// a cleaning frame (ray cast, completion count of the hit tooth, brush mark and commit) and the
// first-frame set-up of a level's teeth.
#include "content/teeth/ToothAssets.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Platform.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"

#include <benchmark/benchmark.h>

namespace {

struct Mouth {
    engine::Platform platform{{}};
    engine::World world{platform};
    engine::HeadlessBackend backend{world};
    std::shared_ptr<Tandor::GameAssets> assets = std::make_shared<Tandor::GameAssets>();
    Tandor::GameManager* game = nullptr;
    TexturePainter* painter = nullptr;
    std::vector<Tandor::Teeth*> teeth;
    engine::Object* spray = nullptr;

    Mouth() {
        content::BuildToothAssets(world, *assets);
        auto config = std::make_shared<Tandor::GameConfig>();
        auto& rootObject = world.CreateObject("root");
        rootObject.SetActive(false);
        auto& root = rootObject.AddComponent<Tandor::ApplicationManager>();
        root.m_gameConfig = config;
        root.m_gameAssets = assets;
        root.m_gameDatas = std::make_shared<Tandor::GameDatas>("", platform.Preferences(), assets, config);
        rootObject.SetActive(true);
        backend.RunFrame(); // the data are loaded before the controller exists: it loads no level of its own
        auto& canvas = world.CreateObject("canvas");
        auto& camera = canvas.AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 0.5f;
        auto& brush = world.CreatePrefab("brush").AddComponent<engine::SpriteRenderer>();
        brush.sprite = std::make_shared<engine::Texture2D>(16, 16);
        for (auto& p : brush.sprite->Pixels())
            p = {255, 255, 255, 255};
        brush.size = {0.05f, 0.05f};
        painter = &canvas.AddComponent<TexturePainter>();
        painter->brushContainer = &canvas.CreateChild("brushes");
        painter->brushObject = &brush;
        painter->canvasCam = &camera;
        painter->canvasTexture = std::make_shared<engine::RenderTexture>(256, 256);
        painter->baseMaterial = std::make_shared<engine::Material>();
        painter->brushSize = 1.5f;
        game = &world.CreateObject("game").AddComponent<Tandor::GameManager>();
        game->m_texturePainter = painter;
        spray = &world.CreateObject("spray");
        backend.RunFrame();
    }

    void AddTeeth() {
        for (int slot = 0; slot < 12; ++slot) {
            Tandor::Teeth* variant = assets->GetBaseTeeth(slot).Get();
            engine::Object& tooth = world.Instantiate(variant->GetObject());
            tooth.GetTransform().localPosition = {0.1f * static_cast<float>(slot % 6),
                                                  slot < 6 ? 0.1f : -0.1f, 0};
            auto* component = tooth.GetComponent<Tandor::Teeth>();
            component->m_useCleaning = true;
            tooth.SetTag("teeth");
            teeth.push_back(component);
        }
    }
};

void BM_CleaningFrame(benchmark::State& state) {
    Mouth mouth;
    mouth.AddTeeth();
    mouth.backend.RunFrame();
    mouth.spray->GetTransform().localPosition = {0.2f, 0.15f, -1};
    glm::vec3 uv;
    int frame = 0;
    for (auto _ : state) {
        // Wander over the front of one tooth so that marks land in new places.
        mouth.spray->GetTransform().localPosition.x = 0.2f + 0.01f * static_cast<float>(frame++ % 5 - 2);
        if (mouth.game->HitTestUVPositionleaning(uv, mouth.spray->GetTransform())) {
            mouth.painter->DoAction(uv);
            continue;
        }
        // The tooth came clean and no longer takes the ray: stain it again, outside the measure.
        state.PauseTiming();
        for (Tandor::Teeth* tooth : mouth.teeth) {
            tooth->StainTexture()->CopyPixelsFrom(*mouth.assets->StainedTexture);
            tooth->GetObject().SetTag("teeth");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CleaningFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelFirstFrame(benchmark::State& state) {
    std::unique_ptr<Mouth> mouth;
    for (auto _ : state) {
        state.PauseTiming();
        mouth.reset(); // the previous mouth goes outside the measure
        mouth = std::make_unique<Mouth>();
        state.ResumeTiming();
        mouth->AddTeeth();
        mouth->backend.RunFrame();
    }
}
BENCHMARK(BM_LevelFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
