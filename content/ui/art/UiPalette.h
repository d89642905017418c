#pragma once
// The colours of the game's screens: a bright casual palette of mint and teal, white, warm yellow
// and coral accents, and the colours of the skin rarities.

#include "engine/graphics/Color.h"

namespace content::palette {

inline constexpr engine::Color kTeal{0.11f, 0.71f, 0.69f};
inline constexpr engine::Color kMint{0.55f, 0.93f, 0.83f};
inline constexpr engine::Color kDeepTeal{0.05f, 0.33f, 0.38f}; // text on light panels, outlines
inline constexpr engine::Color kInk{0.07f, 0.20f, 0.26f};      // darkest outline of pictures
inline constexpr engine::Color kWhite{1.f, 1.f, 1.f};
inline constexpr engine::Color kCloud{0.93f, 0.98f, 0.98f}; // panel insets
inline constexpr engine::Color kYellow{1.f, 0.80f, 0.20f};
inline constexpr engine::Color kOrange{1.f, 0.58f, 0.16f};
inline constexpr engine::Color kCoral{1.f, 0.42f, 0.42f};
inline constexpr engine::Color kGreen{0.36f, 0.80f, 0.33f};
inline constexpr engine::Color kSky{0.42f, 0.76f, 1.f};
inline constexpr engine::Color kSilver{0.80f, 0.86f, 0.90f};
inline constexpr engine::Color kGold{1.f, 0.78f, 0.18f};
inline constexpr engine::Color kGoldDark{0.84f, 0.50f, 0.06f};
inline constexpr engine::Color kRare{0.23f, 0.55f, 0.98f};
inline constexpr engine::Color kEpic{0.66f, 0.30f, 0.95f};
inline constexpr engine::Color kShade{0.f, 0.f, 0.f, 0.35f};     // soft shadows
inline constexpr engine::Color kDim{0.02f, 0.10f, 0.14f, 0.62f}; // behind popups

constexpr engine::Color WithAlpha(engine::Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}
constexpr engine::Color Grey(float level, float alpha = 1) { // a neutral grey, to be tinted
    return {level, level, level, alpha};
}
constexpr engine::Color Scaled(engine::Color c, float k) { // darker below 1, lighter above
    return {c.r * k > 1 ? 1 : c.r * k, c.g * k > 1 ? 1 : c.g * k, c.b * k > 1 ? 1 : c.b * k, c.a};
}

} // namespace content::palette
