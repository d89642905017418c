/*
 * Two plain value types that convert into each other only explicitly, since going to bytes clamps
 * and rounds. Both default to opaque black.
 */
#pragma once
// Colours: floating-point channels from 0 to 1, and 8-bit channels as stored in textures.

#include <cstdint>

namespace engine {

struct Color32;

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color(const Color32& color); // channel / 255

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel clamped to 0..1 and rounded to the nearest of 0..255 (NaN gives 0).
    constexpr explicit Color32(const Color& color)
        : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        // Negated so that NaN, which fails every comparison, ends up here and never reaches the
        // cast.
        if (!(channel > 0)) return 0;
        if (channel >= 1) return 255;
        // Adding 0.5 turns the cast's truncation into rounding: 0.5 gives 127.5 + 0.5 = 128. The
        // checks above keep the sum below 256, so it fits the byte.
        return static_cast<std::uint8_t>(channel * 255 + 0.5f);
    }
};

// Defined down here because reading the channels needs Color32 to be complete.
constexpr Color::Color(const Color32& color)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}

} // namespace engine
