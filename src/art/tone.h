#pragma once

#include <span>

#include "engine/math/color.h"

namespace game {

// Colour arithmetic the drawings share: mixing, shading and fading a colour without touching the others.
class Tone {
public:
    // A colour at a point `at` of a ramp.
    struct Stop {
        float at;
        engine::Color color;
    };

    // `from` moved towards `to` by `t` (0 keeps `from`, 1 gives `to`), alpha included.
    static engine::Color Mix(engine::Color from, engine::Color to, float t);
    // The colour with its alpha replaced.
    static engine::Color Alpha(engine::Color color, float alpha);
    // The colour with its alpha multiplied by `share`.
    static engine::Color Fade(engine::Color color, float share);
    // Moved towards white by `amount` (0..1), alpha kept.
    static engine::Color Lighten(engine::Color color, float amount);
    // Brighter (factor > 1) or darker (< 1), alpha kept; channels stay in 0..1.
    static engine::Color Shade(engine::Color color, float factor);
    // Moved towards its own grey by `amount` (0..1), alpha kept.
    static engine::Color Desaturate(engine::Color color, float amount);
    // The colour of a ramp at `at`: mixed between the stops either side, the end colours beyond the ends.
    // `stops` holds at least one stop, in rising `at`.
    static engine::Color Ramp(std::span<const Stop> stops, float at);
    // 0 below `edge0`, 1 above `edge1`, a smooth S between.
    static float Smoothstep(float edge0, float edge1, float x);

    // The gold of the treasure key and the cage's padlock: its shade, its light and its outline.
    static constexpr engine::Color GOLD_DARK{0.78f, 0.52f, 0.08f, 1};
    static constexpr engine::Color GOLD_LIGHT{1.0f, 0.9f, 0.45f, 1};
    static constexpr engine::Color GOLD_EDGE{0.42f, 0.25f, 0.04f, 1};
};

}  // namespace game
