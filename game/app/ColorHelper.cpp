/*
 * Rates how bright a colour looks, averages a texture and inverts colours, for float colours with
 * channels from 0 to 1 and for byte colours from 0 to 255.
 */
#include "game/app/ColorHelper.h"

#include <cmath>

namespace Tandor::Helpers {
namespace {

float Brightness(float r, float g, float b) {
    return std::sqrt(0.241f * r * r + 0.691f * g * g + 0.068f * b * b);
}

} // namespace

float ColorHelper::GetBrightness(engine::Color color) {
    return Brightness(color.r, color.g, color.b);
}

float ColorHelper::GetBrightness(engine::Color32 color) {
    // The root scales with its inputs, so one division at the end equals dividing each channel by
    // 255 first: white gives 255 / 255 = 1.
    return Brightness(color.r, color.g, color.b) / 255.0f;
}

engine::Color ColorHelper::GetDominantColor(const engine::Texture2D& texture) {
    const auto& pixels = texture.Pixels();
    if (pixels.empty()) return {0, 0, 0};
    double r = 0;
    double g = 0;
    double b = 0;
    for (const engine::Color32 pixel : pixels) {
        r += pixel.r;
        g += pixel.g;
        b += pixel.b;
    }
    // One divisor both averages and maps bytes to 0..1: red values 255 and 0 give 255 / 510 = 0.5.
    const double scale = 255.0 * static_cast<double>(pixels.size());
    return {static_cast<float>(r / scale), static_cast<float>(g / scale), static_cast<float>(b / scale)};
}

engine::Color ColorHelper::GetComplementaryColor(engine::Color color) {
    return {1 - color.r, 1 - color.g, 1 - color.b};
}

engine::Color32 ColorHelper::GetComplementaryColor(engine::Color32 color) {
    return {static_cast<std::uint8_t>(255 - color.r), static_cast<std::uint8_t>(255 - color.g),
            static_cast<std::uint8_t>(255 - color.b)};
}

} // namespace Tandor::Helpers
