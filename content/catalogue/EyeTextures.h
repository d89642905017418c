#pragma once
// The patient's eye textures: a white eye with a coloured iris, a pupil and a highlight, centred
// on the texture for the eyeballs' front projection (Sphere.h BuildEyeball).

#include "engine/graphics/Texture2D.h"

#include <memory>
#include <vector>

namespace content {

inline constexpr int kEyeTextureSize = 64;

std::vector<std::shared_ptr<engine::Texture2D>> MakeEyeTextures(); // brown, green, blue, hazel

} // namespace content
