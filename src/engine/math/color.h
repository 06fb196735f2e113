#pragma once

#include <cstdint>

namespace engine {

// A linear RGBA colour with components in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // A component as the 8-bit value a display takes: clamped to [0, 1] (NaN reads as 0) and rounded.
    static constexpr std::uint8_t ToByte(float v) {
        if (!(v > 0)) return 0;
        if (v >= 1) return 255;
        return static_cast<std::uint8_t>(v * 255 + 0.5f);
    }
};

}  // namespace engine
