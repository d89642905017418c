#pragma once
// A half-line: ray casts and camera picking.

#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f}; // normalised
};

} // namespace engine
