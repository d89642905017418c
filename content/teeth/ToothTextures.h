#pragma once
// The tooth surface textures, 256 x 256, laid out for the tooth meshes' front projection: pixel
// row 0 is v = 0 (the root end), the top row the biting edge, column 0 the tooth's -X side.

#include "engine/graphics/Texture2D.h"

#include <memory>

namespace content {

inline constexpr int kToothTextureSize = 256;

// Clean enamel: pure white over most of the crown, a faint ivory warmth toward the gum and a
// bluish translucency in fine vertical streaks along the biting edge.
std::shared_ptr<engine::Texture2D> MakeCleanedTexture();

// Yellowed enamel with plaque along the gum and between the teeth, brown blotches and specks;
// no pixel is pure white, so all of the cleaning progress comes from the spray.
std::shared_ptr<engine::Texture2D> MakeStainedTexture();

// The detail of a cavity's decayed inner surface: light and dark mottling around mid grey, meant
// to be multiplied by the cavity material's colour.
std::shared_ptr<engine::Texture2D> MakeCavityTexture();

} // namespace content
