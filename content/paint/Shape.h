#pragma once
// Shapes for the content's pictures, given by their signed distance (negative inside) and the box
// they lie in, so that painting skips the rest. Coordinates and distances are in the units of the
// canvas they are painted on (Canvas.h): pixels, unless the canvas was made with a larger unit.

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace content::paint {

struct Shape {
    std::function<float(glm::vec2 p)> distance; // negative inside; changes no faster than p moves
    glm::vec2 min{0.f}, max{0.f};               // the shape lies within
};

Shape Circle(glm::vec2 centre, float radius);
Shape Ring(glm::vec2 centre, float radius, float width); // `width` across, centred on `radius`
Shape Box(glm::vec2 centre, glm::vec2 halfSize, float corner = 0);
Shape Capsule(glm::vec2 from, glm::vec2 to, float radius); // a segment with round ends
// A simple polygon, either winding; fewer than 3 points make a shape that covers nothing.
Shape Polygon(std::vector<glm::vec2> points);
// A star of `points` tips; `turn` rotates it (radians, 0 puts a tip straight up).
Shape Star(glm::vec2 centre, float outer, float inner, int points, float turn = 0);
// The part of a ring between two angles (radians, counter-clockwise from +x), with round ends.
Shape Arc(glm::vec2 centre, float radius, float width, float from, float to);
Shape Heart(glm::vec2 centre, float size); // tip down, about `size` wide and high

Shape Grown(Shape shape, float by);                         // outwards by `by` (inwards when negative)
Shape Union(Shape a, Shape b);                              // either
Shape Subtract(Shape a, Shape b);                           // a without b
Shape Intersect(Shape a, Shape b);                          // both
Shape Moved(Shape shape, glm::vec2 offset);                 // translated
Shape Rotated(Shape shape, glm::vec2 pivot, float radians); // counter-clockwise around `pivot`

} // namespace content::paint
