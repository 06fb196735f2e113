/*
 * Small float helpers for angles, clamping, interpolation and tolerant comparison.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

// The upper bound is applied last and wins if the bounds cross: Clamp(5, 10, 3) gives 3.
constexpr float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude but never drops below 1e-6; near 1000 it is
    // about 0.001.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Angle in degrees of the direction (x, y), counter-clockwise from +x.
inline float AngleOf(float x, float y) { return std::atan2(y, x) * Rad2Deg; }

}  // namespace engine::Mathf
