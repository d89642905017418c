#pragma once
// A texture made from a buffer of floating-point colours, as the content's painters keep them.

#include "engine/graphics/Color.h"
#include "engine/graphics/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace content {

// `colours` holds width x height pixels, row 0 first; the texture is applied.
std::shared_ptr<engine::Texture2D> MakeColourTexture(std::string name, int width, int height,
                                                     const std::vector<engine::Color>& colours);

} // namespace content
