#pragma once
// The mask painter's canvas, far below the scene where no other camera looks and its camera sees
// nothing else: an orthographic camera of half size 0.5 over the brush container, so the unit
// texture square fills its 256 x 256 render texture, a quad behind the marks showing the open
// texture, and the brush template (an inactive object the painter copies for each mark).

#include "engine/core/Scene.h"
#include "game/gameplay/TexturePainter.h"

namespace content {

inline constexpr int kCanvasSize = 256;    // the size of the stain textures it paints
inline constexpr float kBrushSpan = 0.08f; // a mark's width at brush size 1, in canvas units

TexturePainter& BuildPaintCanvas(engine::Scene& scene);

} // namespace content
