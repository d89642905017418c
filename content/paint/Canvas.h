#pragma once
// The painter of the content's pictures: shapes (Shape.h) painted anti-aliased, each blended over
// the pixels below it with straight (not premultiplied) alpha, so that edges keep their colour when
// the renderer blends and filters the texture. Soft painting blurs a shape's edge for shadows and
// glows.
//
// Coordinates are pixels with y up: row 0 of the texture is the bottom of the picture, and pixel
// (x, y) has its centre at (x + 0.5, y + 0.5). A canvas made with a unit of n pixels takes shapes,
// softness and shader positions in units of n pixels instead: with its width as the unit, texture
// coordinates (0..1 across).

#include "content/paint/Shape.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Texture2D.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content::paint {

class Canvas {
public:
    using Shader = std::function<engine::Color(glm::vec2 p)>; // colour at a position

    Canvas(int width, int height, float unit = 1); // transparent; `unit`: pixels per coordinate unit

    void Fill(const Shader& colour); // every pixel takes the shader's colour, alpha and all
    void Paint(const Shape& shape, engine::Color colour);
    void Paint(const Shape& shape, const Shader& colour);
    // The shape with its edge faded out over `softness` on both sides of it.
    void PaintSoft(const Shape& shape, float softness, engine::Color colour);

    engine::Color At(int x, int y) const; // by pixel, clamped to the picture
    // The pixels as an applied texture, ready for the renderer.
    std::shared_ptr<engine::Texture2D> Texture(std::string name) const;

private:
    glm::vec2 Position(int x, int y) const; // pixel (x, y)'s centre in coordinate units
    // Blends `colour(p)` times the coverage `cover(distance)`, which is 0 from the distance `reach`
    // outwards and 1 from -`reach` inwards (distances and reach in pixels).
    template <class Cover, class Colour>
    void Blend(const Shape& shape, float reach, Cover cover, const Colour& colour);

    int m_width;
    int m_height;
    float m_unit;
    std::vector<engine::Color> m_pixels;
};

engine::Color Mix(engine::Color a, engine::Color b, float t); // a at 0 to b at 1, alpha too
// A shader that blends from `bottom` at height y0 to `top` at height y1 (clamped outside).
Canvas::Shader VerticalGradient(float y0, engine::Color bottom, float y1, engine::Color top);

} // namespace content::paint
