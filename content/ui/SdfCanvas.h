#pragma once
// The painter of the UI's pictures: shapes (SdfShape.h) painted anti-aliased, each blended over the
// pixels below it with straight (not premultiplied) alpha, so that edges keep their colour when the
// renderer blends and filters the texture. Soft painting blurs a shape's edge for shadows and glows.

#include "content/ui/SdfShape.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Texture2D.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content {

class SdfCanvas {
public:
    using Shader = std::function<engine::Color(glm::vec2 p)>; // colour at a pixel position

    SdfCanvas(int width, int height); // transparent

    void Paint(const sdf::Shape& shape, engine::Color colour);
    void Paint(const sdf::Shape& shape, const Shader& colour);
    // The shape with its edge faded out over `softness` pixels on both sides of it.
    void PaintSoft(const sdf::Shape& shape, float softness, engine::Color colour);

    engine::Color At(int x, int y) const; // clamped to the picture
    std::shared_ptr<engine::Texture2D> Texture(std::string name) const;

private:
    // Blends `colour(p)` times the coverage `cover(distance)`, which is 0 from the distance `reach`
    // outwards and 1 from -`reach` inwards.
    template <class Cover, class Colour>
    void Blend(const sdf::Shape& shape, float reach, Cover cover, const Colour& colour);

    int m_width;
    int m_height;
    std::vector<engine::Color> m_pixels;
};

// A shader that blends from `bottom` at height y0 to `top` at height y1 (clamped outside).
SdfCanvas::Shader VerticalGradient(float y0, engine::Color bottom, float y1, engine::Color top);

} // namespace content
