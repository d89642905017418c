#pragma once
// Mipmap levels built on the CPU: cheaper than the driver's glGenerateMipmap where that draws
// through shaders of its own (Mesa's llvmpipe compiles them on first use).

#include "engine/graphics/Color.h"
#include "engine/graphics/TexelRect.h"

#include <vector>

namespace engine {

// Fills `to` with the next smaller level of `from` (width x height): each texel the rounded mean
// of the 2 x 2 texels under it, an odd last row or column left out.
// The next level's size is max(1, width / 2) x max(1, height / 2).
void NextMipLevel(const Color32* from, int width, int height, std::vector<Color32>& to);
// The same for the texels of `to` (already of the next level's size) over `changed`, texels of
// `from`; returns the texels of `to` it rebuilt.
TexelRect UpdateNextMipLevel(const Color32* from, int width, int height, const TexelRect& changed,
                             std::vector<Color32>& to);

} // namespace engine
