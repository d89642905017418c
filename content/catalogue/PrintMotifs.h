#pragma once
// Motifs for the T-shirt prints, painted onto a PrintCanvas in texture coordinates (0..1, v up,
// the chest's middle about (0.5, 0.55)).

#include "content/catalogue/PrintCanvas.h"

#include <cstdint>

namespace content {

using engine::Color;

// A colour that shades from `top` to `bottom` down the picture.
PrintCanvas::Shader VerticalGradient(Color bottom, Color top);
// Polished gold: warm bands with a bright streak, for trims and emblems.
PrintCanvas::Shader Gold();

void Stripes(PrintCanvas& canvas, Color colour, float period, float width, bool vertical = false);
void Dots(PrintCanvas& canvas, Color colour, float period, float radius); // a staggered grid
void Trims(PrintCanvas& canvas, const PrintCanvas::Shader& colour);       // a collar band and a hem band
// Four-point sparkles scattered from the seed over the picture, `count` of them.
void Sparkles(PrintCanvas& canvas, Color colour, int count, std::uint32_t seed);
// A soft diagonal gloss across the picture: stronger is shinier.
void Sheen(PrintCanvas& canvas, float strength);

void Bolt(PrintCanvas& canvas, const PrintCanvas::Shader& colour, glm::vec2 centre, float size);
void ToothBadge(PrintCanvas& canvas, Color badge, Color tooth, glm::vec2 centre, float size);
void Crown(PrintCanvas& canvas, const PrintCanvas::Shader& gold, Color jewels, glm::vec2 centre, float size);
void Smiley(PrintCanvas& canvas, Color face, Color features, glm::vec2 centre, float radius);
void ZigzagBand(PrintCanvas& canvas, Color colour, float middle, float height, int teeth);
void Flames(PrintCanvas& canvas);                            // red to yellow tongues rising from the hem
void Gem(PrintCanvas& canvas, glm::vec2 centre, float size); // a faceted blue-white diamond
void Waves(PrintCanvas& canvas, Color colour, float height, float amplitude, float phase);
void Seven(PrintCanvas& canvas, Color colour, glm::vec2 centre, float size); // a jersey number
// A heart drawn as a glowing neon tube.
void NeonHeart(PrintCanvas& canvas, Color glow, glm::vec2 centre, float size);

} // namespace content
