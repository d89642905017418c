#pragma once
// Colour brightness, mean colour and complements.

#include "engine/graphics/Color.h"
#include "engine/graphics/Texture2D.h"

namespace Tandor::Helpers {

class ColorHelper {
public:
    ColorHelper() = delete;

    // Perceived brightness from 0 to 1: sqrt(0.241 r² + 0.691 g² + 0.068 b²).
    static float GetBrightness(engine::Color color);
    static float GetBrightness(engine::Color32 color);

    // Mean red, green and blue of every pixel, alpha 1; black for an empty texture.
    static engine::Color GetDominantColor(const engine::Texture2D& texture);

    // Each colour channel inverted, alpha opaque.
    static engine::Color GetComplementaryColor(engine::Color color);
    static engine::Color32 GetComplementaryColor(engine::Color32 color);
};

} // namespace Tandor::Helpers
