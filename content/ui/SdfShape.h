#pragma once
// Shapes for the UI's pictures, given by their signed distance in texture pixels (negative inside)
// and the box they lie in, so that painting skips the rest. Coordinates are pixels with y up: row 0
// of a texture is the bottom of the picture, and pixel (x, y) has its centre at (x + 0.5, y + 0.5).

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace content::sdf {

struct Shape {
    std::function<float(glm::vec2 p)> distance; // pixels, negative inside
    glm::vec2 min{0.f}, max{0.f};               // the shape lies within
};

Shape Circle(glm::vec2 centre, float radius);
Shape Ring(glm::vec2 centre, float radius, float width); // `width` across, centred on `radius`
Shape Box(glm::vec2 centre, glm::vec2 halfSize, float corner = 0);
Shape Capsule(glm::vec2 from, glm::vec2 to, float radius); // a segment with round ends
Shape Polygon(std::vector<glm::vec2> points);              // a simple polygon, either winding
// A star of `points` tips; `turn` rotates it (radians, 0 puts a tip straight up).
Shape Star(glm::vec2 centre, float outer, float inner, int points, float turn = 0);
// The part of a ring between two angles (radians, counter-clockwise from +x), with round ends.
Shape Arc(glm::vec2 centre, float radius, float width, float from, float to);

Shape Grown(Shape shape, float by);                         // outwards by `by` pixels (inwards when negative)
Shape Union(Shape a, Shape b);                              // either
Shape Subtract(Shape a, Shape b);                           // a without b
Shape Intersect(Shape a, Shape b);                          // both
Shape Moved(Shape shape, glm::vec2 offset);                 // translated
Shape Rotated(Shape shape, glm::vec2 pivot, float radians); // counter-clockwise around `pivot`

} // namespace content::sdf
