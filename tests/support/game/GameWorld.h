#pragma once
// A headless world with an application root whose catalogue the test chooses, loaded as at start-up:
// gameplay components that read the catalogue, the data or the configuration work as in the game.

#include "game/app/ApplicationManager.h"
#include "support/engine/HeadlessWorld.h"

#include <memory>

namespace testing_support {

struct GameWorld : HeadlessWorld {
    // A root with `assets` (skins, mixer and textures may be left empty), stepped through its first frame.
    explicit GameWorld(std::shared_ptr<Tandor::GameAssets> assets = std::make_shared<Tandor::GameAssets>(),
                       engine::PlatformSettings settings = {});

    Tandor::ApplicationManager* root = nullptr;
};

// A flat 256 x 256 texture of one colour.
std::shared_ptr<engine::Texture2D> SolidTexture(engine::Color32 color, int size = 256);

} // namespace testing_support
