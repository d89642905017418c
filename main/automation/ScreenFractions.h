#pragma once
// Script coordinates are fractions of the screen from its top-left corner, (1, 1) at the
// bottom-right, so a script works on any screen size; the engine's input takes pixels from the
// bottom-left corner.

#include <glm/vec2.hpp>

namespace dentist::automation {

// The pixel, from the bottom-left, of `fraction` (from the top-left) on a screen of `screen` pixels.
glm::vec2 FractionToPixels(glm::vec2 fraction, glm::vec2 screen);
// The reverse: the fraction of the screen, from the top-left, of `pixels` (from the bottom-left).
glm::vec2 PixelsToFraction(glm::vec2 pixels, glm::vec2 screen);

} // namespace dentist::automation
