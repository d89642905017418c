#pragma once
// The patient's colour tables: each level load draws one colour from each.

#include "engine/graphics/Color.h"

#include <vector>

namespace content {

std::vector<engine::Color> MakeSkinColors();   // a friendly range of skin tones, fair to deep
std::vector<engine::Color> MakeHairColors();   // natural shades and two playful ones
std::vector<engine::Color> MakeTShirtColors(); // bright, saturated

} // namespace content
