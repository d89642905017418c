/*
 * Puts an application root into a headless world and runs its first frame; a helper makes flat
 * textures. The base constructor has already built the platform and world by the time the body
 * uses them, and the root is wired while inactive, then activated and stepped.
 */
#include "support/game/GameWorld.h"

#include "engine/core/World.h"

namespace testing_support {

GameWorld::GameWorld(std::shared_ptr<Tandor::GameAssets> assets, engine::PlatformSettings settings)
    : HeadlessWorld(std::move(settings)) {
    auto config = std::make_shared<Tandor::GameConfig>();
    auto& object = world->CreateObject("ApplicationManager");
    object.SetActive(false); // its references are set before it is created, as a scene load does
    auto& manager = object.AddComponent<Tandor::ApplicationManager>();
    manager.m_gameConfig = config;
    manager.m_gameAssets = assets;
    // Gets the same assets and config pointers as the manager, so both work from one catalogue.
    manager.m_gameDatas = std::make_shared<Tandor::GameDatas>(platform->DataDirectory(),
                                                              platform->Preferences(), assets, config);
    root = &manager;
    object.SetActive(true);
    Step();
}

std::shared_ptr<engine::Texture2D> SolidTexture(engine::Color32 color, int size) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    for (auto& pixel : texture->Pixels())
        pixel = color;
    return texture;
}

} // namespace testing_support
