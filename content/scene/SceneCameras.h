#pragma once
// The main scene's cameras: the main camera (tag "MainCamera") on a rig that glides between the
// home view of the whole patient and the gameplay close-up, the close-up's pose object (active only
// while a level is played), and the screenshot camera that renders the "before" and "after"
// pictures into two 512 x 512 render textures.

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"

#include <memory>

namespace content {

struct SceneCameras {
    engine::Camera* main = nullptr;
    engine::Object* closeUp = nullptr;
    engine::Camera* screenshot = nullptr; // renders only on demand
    std::shared_ptr<engine::RenderTexture> before;
    std::shared_ptr<engine::RenderTexture> after;
};

SceneCameras BuildCameras(engine::Scene& scene);

} // namespace content
