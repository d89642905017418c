#pragma once
// Builds a procedural texture pixel by pixel from a colour function of the texture coordinates.

#include "content/paint/ParallelFor.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Texture2D.h"

#include <glm/vec4.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace content {

// A size x size texture whose pixel (x, y) is colourAt(u, v) at the pixel's centre (u, v in 0..1,
// row 0 at v near 0); colourAt returns RGBA in 0..1. Rows are filled in parallel: colourAt must
// only read what it shares.
template <class ColourFunction>
std::shared_ptr<engine::Texture2D> FillTexture(int size, ColourFunction colourAt) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const float scale = 1.f / static_cast<float>(size);
    std::vector<engine::Color32>& pixels = texture->Pixels();
    paint::ParallelFor(size, [&](int y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec4 c =
                colourAt((static_cast<float>(x) + 0.5f) * scale, (static_cast<float>(y) + 0.5f) * scale);
            pixels[static_cast<std::size_t>(y * size + x)] =
                engine::Color32(engine::Color(c.r, c.g, c.b, c.a));
        }
    });
    return texture;
}

} // namespace content
