#pragma once
// A gum: a soft roll along an arc of the mouth, rounded off at both ends.

#include "engine/graphics/Mesh.h"

#include <glm/vec2.hpp>

#include <memory>

namespace content {

struct GumArc {
    float radius = 0.3f;                // of the arc, around the origin in the XZ plane
    float halfAngle = 0.8f;             // radians either side of -Z, the front
    glm::vec2 crossRadii{0.03f, 0.04f}; // half height, half depth of the roll
};

std::shared_ptr<engine::Mesh> BuildGumArc(const GumArc& arc);

} // namespace content
