/*
 * Scales by the screen size and flips y: on 1080 by 1920, fraction (0.5, 0.25) is pixel (540,
 * 1440).
 */
#include "main/automation/ScreenFractions.h"

namespace dentist::automation {

glm::vec2 FractionToPixels(glm::vec2 fraction, glm::vec2 screen) {
    return {fraction.x * screen.x, (1.f - fraction.y) * screen.y};
}

glm::vec2 PixelsToFraction(glm::vec2 pixels, glm::vec2 screen) {
    return {pixels.x / screen.x, 1.f - pixels.y / screen.y};
}

} // namespace dentist::automation
