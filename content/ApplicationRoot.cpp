/*
 * Puts the application root object into a scene and hands its manager the records it works with.
 * The configuration and the assets are made first, because the player data are built on both and
 * share them with the manager. The costly part of the assets, the tooth and level templates, is
 * built only when no application manager is initialised yet, so a scene loaded later gets a light
 * root.
 */
#include "content/ApplicationRoot.h"

#include "content/catalogue/Catalogue.h"
#include "content/catalogue/SkinCatalogue.h"
#include "content/teeth/ToothAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/RatePrompt.h"
#include "game/app/ApplicationManager.h"
#include "game/app/BugReportingConfigureOnly.h"

namespace content {

namespace {

std::shared_ptr<Tandor::GameConfig> MakeConfig() {
    auto config = std::make_shared<Tandor::GameConfig>();
    config->application.splashScreenDuration = 2;
    config->application.enableRemoteSettings = true;
    config->application.enableOfflineEarning = true;
    const engine::Color red(0.91f, 0.30f, 0.24f), yellow(0.98f, 0.80f, 0.20f), green(0.30f, 0.80f, 0.40f);
    // Each key pairs a position from 0 to 1 with a colour: here dark red at the empty end and dark
    // green at the full one.
    config->ui.progressBarBackgroundGradient = engine::Gradient(
        {{0.f, engine::Color(0.45f, 0.12f, 0.10f)}, {1.f, engine::Color(0.12f, 0.35f, 0.16f)}});
    config->ui.progressBarLineGradient = engine::Gradient({{0.f, red}, {0.5f, yellow}, {1.f, green}});
    return config;
}

// The mixer and the three skin lists are made on every call, the teeth and the catalogue only for
// the first root. A later root's assets are therefore incomplete and must not replace those of the
// running one.
std::shared_ptr<Tandor::GameAssets> MakeAssets(engine::World& world) {
    auto assets = std::make_shared<Tandor::GameAssets>();
    assets->audioMixer =
        std::make_shared<engine::AudioMixer>(std::vector<std::string>{"Master", "Music", "Sfx"});
    assets->commonSkins = MakeSkins(Tandor::Skin::Rarity::COMMON);
    assets->rareSkins = MakeSkins(Tandor::Skin::Rarity::RARE);
    assets->epicSkins = MakeSkins(Tandor::Skin::Rarity::EPIC);
    // A root built while another one runs removes itself at its creation, catalogue and all: its
    // tooth and level templates would only pile up among the prefabs.
    if (!Tandor::ApplicationManager::isInitialized()) {
        // Inside the test too: a second root's mixer would take the sounds away from the levels
        // the running root controls.
        engine::AudioSystem::Of(world).SetMixer(assets->audioMixer); // every sound follows these levels
        BuildToothAssets(world, *assets);
        BuildCatalogue(world, *assets);
    }
    return assets;
}

} // namespace

void BuildApplicationRoot(engine::Scene& scene) {
    engine::Platform& platform = scene.GetWorld().GetPlatform();
    auto& root = scene.CreateObject("ApplicationManager");
    auto& manager = root.AddComponent<Tandor::ApplicationManager>();
    manager.m_gameConfig = MakeConfig();
    manager.m_gameAssets = MakeAssets(scene.GetWorld());
    // Must come after the two assignments above: the pointers are passed on as they are now, and
    // would still be empty any earlier.
    manager.m_gameDatas = std::make_shared<Tandor::GameDatas>(
        platform.DataDirectory(), platform.Preferences(), manager.m_gameAssets, manager.m_gameConfig);
    manager.m_ratePrompt = &root.AddComponent<engine::RatePrompt>();
    root.AddComponent<Tandor::BugReportingConfigureOnly>();
}

} // namespace content
