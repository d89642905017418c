#pragma once
// The patient's head: an ellipsoid skull with the mouth opening on its front (-Z) face, and the lips
// around that opening. Everything is in the head's own space.

#include "engine/graphics/Mesh.h"

#include <glm/glm.hpp>

#include <memory>

namespace content {

struct HeadShape {
    glm::vec3 centre{0.f};
    glm::vec3 radii{0.5f};
    glm::vec2 mouthCentre{0.f}; // x, y of the opening's middle
    glm::vec2 mouthRadii{0.2f}; // half width, half height
    float mouthSquareness = 3;  // superellipse exponent: 2 an ellipse, higher fills the corners
};

// The front surface at (x, y); past the skull's outline, the depth of its middle.
glm::vec3 HeadFrontAt(const HeadShape& head, glm::vec2 xy);
// The outward unit normal of the skull at a point on it.
glm::vec3 HeadNormalAt(const HeadShape& head, const glm::vec3& point);
// The edge of the mouth opening on the surface; angle in radians, 0 at the right corner, pi / 2 on top.
glm::vec3 MouthRimPoint(const HeadShape& head, float angle);

// The skull without the mouth opening: rings run from the opening's edge round to the back.
std::shared_ptr<engine::Mesh> BuildHead(const HeadShape& head);
// A soft roll along the opening's edge, `thickness` across.
std::shared_ptr<engine::Mesh> BuildLips(const HeadShape& head, float thickness);

} // namespace content
