#pragma once

#include "engine/math/color.h"

namespace game {

// Colour arithmetic the drawings share: mixing, shading and fading a colour without touching the others.
class Tone {
public:
    // `from` moved towards `to` by `t` (0 keeps `from`, 1 gives `to`), alpha included.
    static engine::Color Mix(engine::Color from, engine::Color to, float t);
    // The colour with its alpha replaced.
    static engine::Color Alpha(engine::Color color, float alpha);
    // Brighter (factor > 1) or darker (< 1), alpha kept; channels stay in 0..1.
    static engine::Color Shade(engine::Color color, float factor);
    // Moved towards its own grey by `amount` (0..1), alpha kept.
    static engine::Color Desaturate(engine::Color color, float amount);
    // 0 below `edge0`, 1 above `edge1`, a smooth S between.
    static float Smoothstep(float edge0, float edge1, float x);
};

}  // namespace game
