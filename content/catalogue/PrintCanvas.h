#pragma once
// A small vector painter for the catalogue's pictures (T-shirt prints, eyes): shapes given by their
// signed distance, painted anti-aliased and alpha-blended in order. Coordinates are texture
// coordinates, 0..1 with v up, so row 0 of the texture is the bottom of the picture.

#include "engine/graphics/Color.h"
#include "engine/graphics/Texture2D.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content {

struct PrintShape {
    std::function<float(glm::vec2 uv)> distance; // negative inside, in uv units
    glm::vec2 min{0.f}, max{1.f};                // the shape lies within; painting skips the rest
};

PrintShape Circle(glm::vec2 centre, float radius);
PrintShape Ring(glm::vec2 centre, float radius, float width);
PrintShape Polygon(std::vector<glm::vec2> points); // a simple polygon, either winding
// A star of `points` tips; `turn` rotates it (radians, 0 puts a tip straight up).
PrintShape Star(glm::vec2 centre, float outer, float inner, int points, float turn = 0);
PrintShape Heart(glm::vec2 centre, float size); // about `size` wide and high
PrintShape Box(glm::vec2 centre, glm::vec2 halfSize, float corner = 0);
PrintShape Band(float from, float to, bool vertical = false); // a strip across the whole picture

class PrintCanvas {
public:
    using Shader = std::function<engine::Color(glm::vec2 uv)>;

    PrintCanvas(int width, int height); // transparent black

    void Fill(const Shader& colour); // every pixel, opaque or not, replaces what was there
    // Blends `colour` over the pixels the shape covers (edges by coverage, times the colour's alpha).
    void Paint(const PrintShape& shape, const Shader& colour);
    void Paint(const PrintShape& shape, engine::Color colour);

    std::shared_ptr<engine::Texture2D> Texture(std::string name) const;

private:
    glm::vec2 Uv(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<engine::Color> m_pixels;
};

} // namespace content
