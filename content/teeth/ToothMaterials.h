#pragma once
// The materials of a tooth: its surface, its engraving overlay and the inside of its cavities.

#include "engine/graphics/Material.h"

#include <memory>

namespace content {

// Lit ("Standard"), white and glossy; the tooth gives it its own stain texture at its first frame.
std::shared_ptr<engine::Material> MakeToothMaterial();

// Shader "MaskedOverlay", as glossy as the tooth: main texture the pattern (may be none: a tooth
// without engraving work receives its pattern later), "_MaskTex" a fresh mask of the pattern's size
// (the standard pattern size without one), "_PreviewPower" 0.
std::shared_ptr<engine::Material> MakeEngravingMaterial(std::shared_ptr<engine::Texture2D> pattern);

// Lit ("Standard", the engine's default gloss): a dark brown-grey colour over a mottled decay texture.
std::shared_ptr<engine::Material> MakeCavityMaterial();

} // namespace content
