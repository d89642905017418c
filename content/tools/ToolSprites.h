#pragma once
// The flat pictures around the tools, drawn by code: the pain mark a working tool leaves on the
// gums, the extraction hint's arrow and the lamp's soft pool of light.

#include "engine/graphics/Texture2D.h"

#include <memory>

namespace content {

std::shared_ptr<engine::Texture2D> MakePainMarkTexture();  // a red splat on transparent
std::shared_ptr<engine::Texture2D> MakeHintArrowTexture(); // a white arrow pointing up, outlined
std::shared_ptr<engine::Texture2D> MakeLightPoolTexture(); // white, fading out from the middle

} // namespace content
