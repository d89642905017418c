#pragma once
// The patterns engraved on teeth and the masks the engraving tool paints.

#include "engine/graphics/Texture2D.h"

#include <memory>
#include <vector>

namespace content {

inline constexpr int kEngravingPatternSize = 128;

// Star, heart, zigzag, dots and lightning: white lines (alpha is the coverage) on a transparent
// background, each kEngravingPatternSize square, drawn upright with row 0 at the bottom and kept
// clear of the borders. Proportioned for the tooth's front face, which is taller than wide.
std::vector<std::shared_ptr<engine::Texture2D>> MakeEngravingPatterns();

// A fresh engraving mask: opaque black, size x size; the engraving tool paints it white.
std::shared_ptr<engine::Texture2D> MakeEngravingMask(int size);

} // namespace content
