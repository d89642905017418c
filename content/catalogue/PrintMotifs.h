#pragma once
// Motifs for the T-shirt prints, painted on a canvas whose unit is its width (Canvas.h), so in
// texture coordinates: 0..1 with v up, the chest's middle about (0.5, 0.55).

#include "content/paint/Canvas.h"

#include <cstdint>

namespace content {

using engine::Color;

// A colour that shades from `top` to `bottom` down the picture, easing in and out.
paint::Canvas::Shader EasedGradient(Color bottom, Color top);
// Polished gold: warm bands with a bright streak, for trims and emblems.
paint::Canvas::Shader Gold();

paint::Shape Band(float from, float to, bool vertical = false); // a strip across the whole picture

void Stripes(paint::Canvas& canvas, Color colour, float period, float width, bool vertical = false);
void Dots(paint::Canvas& canvas, Color colour, float period, float radius); // a staggered grid
void Trims(paint::Canvas& canvas, const paint::Canvas::Shader& colour);     // a collar band and a hem band
// Four-point sparkles scattered from the seed over the picture, `count` of them.
void Sparkles(paint::Canvas& canvas, Color colour, int count, std::uint32_t seed);
// A soft diagonal gloss across the picture: stronger is shinier.
void Sheen(paint::Canvas& canvas, float strength);

void Bolt(paint::Canvas& canvas, const paint::Canvas::Shader& colour, glm::vec2 centre, float size);
void ToothBadge(paint::Canvas& canvas, Color badge, Color tooth, glm::vec2 centre, float size);
void Crown(paint::Canvas& canvas, const paint::Canvas::Shader& gold, Color jewels, glm::vec2 centre,
           float size);
void Smiley(paint::Canvas& canvas, Color face, Color features, glm::vec2 centre, float radius);
void ZigzagBand(paint::Canvas& canvas, Color colour, float middle, float height, int teeth);
void Flames(paint::Canvas& canvas);                            // red to yellow tongues rising from the hem
void Gem(paint::Canvas& canvas, glm::vec2 centre, float size); // a faceted blue-white diamond
void Waves(paint::Canvas& canvas, Color colour, float height, float amplitude, float phase);
void Seven(paint::Canvas& canvas, Color colour, glm::vec2 centre, float size); // a jersey number
// A heart drawn as a glowing neon tube.
void NeonHeart(paint::Canvas& canvas, Color glow, glm::vec2 centre, float size);

} // namespace content
