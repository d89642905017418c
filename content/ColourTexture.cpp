/*
 * Converts floating-point colours one by one, in the same order, into the 32-bit pixels a texture
 * takes, and returns the named texture.
 */
#include "content/ColourTexture.h"

namespace content {

std::shared_ptr<engine::Texture2D> MakeColourTexture(std::string name, int width, int height,
                                                     const std::vector<engine::Color>& colours) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->name = std::move(name);
    std::vector<engine::Color32> pixels;
    pixels.reserve(colours.size());
    for (const engine::Color& c : colours)
        pixels.emplace_back(c);
    // Set before Apply, so that the applied texture has these pixels.
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

} // namespace content
