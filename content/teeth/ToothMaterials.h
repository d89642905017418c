#pragma once
// The materials of a tooth: its surface, its engraving overlay and the inside of its cavities.

#include "engine/graphics/Material.h"

#include <memory>

namespace content {

// Shader "Tooth", white; the tooth gives it its own stain texture at its first frame.
std::shared_ptr<engine::Material> MakeToothMaterial();

// Shader "EngravingOverlay": main texture the pattern (may be none: a tooth without engraving work
// receives its pattern later), "_MaskTex" a fresh mask of the pattern's size (the standard pattern
// size without one), "_PreviewPower" 0.
std::shared_ptr<engine::Material> MakeEngravingMaterial(std::shared_ptr<engine::Texture2D> pattern);

// Shader "Cavity": a dark brown-grey colour over a mottled decay texture.
std::shared_ptr<engine::Material> MakeCavityMaterial();

} // namespace content
