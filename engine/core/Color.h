/*
 * A constexpr float colour with channelwise multiplication for tinting and a parser for packed hex
 * values.
 */
#pragma once

#include <cstdint>

namespace engine {

// Linear RGBA, each channel 0..1. Alpha multiplies down the scene tree.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // White with zero alpha, so WithAlpha on it gives white rather than black.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA when hasAlpha.
    static constexpr Color Hex(uint32_t v, bool hasAlpha = false) {
        // Brings both forms to RRGGBBAA: 0xFF8000 becomes 0xFF8000FF, which unpacks to about (1,
        // 0.502, 0, 1).
        if (!hasAlpha) v = (v << 8) | 0xFFu;
        return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f,
                ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
    }
};

}  // namespace engine
