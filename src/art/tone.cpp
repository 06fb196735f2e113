/*
 * Colour helpers built on one another: Mix clamps its share, so Lighten, Desaturate and Ramp
 * cannot overshoot, and Alpha puts back the alpha that Lighten's mix with white may change.
 */
#include "art/tone.h"

#include <algorithm>

namespace game {

using namespace engine;

Color Tone::Mix(Color from, Color to, float t) { return Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f)); }

Color Tone::Alpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

Color Tone::Fade(Color color, float share) { return Alpha(color, color.a * share); }

Color Tone::Lighten(Color color, float amount) { return Alpha(Mix(color, Color::white(), amount), color.a); }

Color Tone::Shade(Color color, float factor) {
    auto channel = [factor](float c) { return std::clamp(c * factor, 0.0f, 1.0f); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

Color Tone::Desaturate(Color color, float amount) {
    float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // The grey carries the colour's own alpha, so the mix leaves alpha as it was.
    return Mix(color, Color{grey, grey, grey, color.a}, amount);
}

Color Tone::Ramp(std::span<const Stop> stops, float at) {
    if (at <= stops.front().at) return stops.front().color;
    // Here `at` lies strictly above the previous stop, so the division below is never by zero,
    // even when two stops share a position.
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (at <= stops[i].at)
            return Mix(stops[i - 1].color, stops[i].color,
                       (at - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    return stops.back().color;
}

float Tone::Smoothstep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace game
