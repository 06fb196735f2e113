#pragma once

#include <string>

#include "engine/math/color.h"

namespace engine {
class JsonReader;
}

namespace game {

// The look of one fish skin, as its content row describes it: silhouette, proportions, palette, markings,
// fins and a few optional features. One row makes one skin of the fish skeleton; the lengths are relative
// (1 = a reference fish).
struct FishSpecies {
    enum class Body { Torpedo, Long, Flat, Angular, Round, Eel, Spiky };
    enum class Fin { Small, Sail, Ribbon, Fan, Spike };
    enum class Pattern { Gradient, Stripes, Bands, Spots, Dots, Chevrons, Scales };

    Body body = Body::Torpedo;
    float length = 1;
    float height = 0.45f;
    engine::Color colorTop{0.35f, 0.55f, 0.75f, 1};
    engine::Color colorBelly{0.9f, 0.94f, 0.97f, 1};
    engine::Color colorFin{0.22f, 0.36f, 0.55f, 1};
    Pattern pattern = Pattern::Gradient;
    engine::Color patternColor{0.7f, 0.82f, 0.92f, 1};
    Fin fin = Fin::Small;
    // Optional features ("teeth", "scar", "brow": booleans; "eyeGlow": a colour, transparent for none).
    bool teeth = false;                              // fangs along the jaw
    bool scar = false;                               // a stitched scar across the head
    bool brow = false;                               // a heavy, angry brow over the eye
    engine::Color eyeGlow = engine::Color::clear();  // a glowing iris with a halo

    // The row's "species" object; throws engine::ContentError naming the field on a missing or bad value
    // (unknown body, pattern or fin kind, a length or height outside 0.2..3, a mistyped optional feature).
    static FishSpecies FromJson(const engine::JsonReader& species);
    // A plain blue fish, used for a skin whose row is missing or damaged.
    static FishSpecies Plain() { return {}; }
    // The arena boss: large, spiked, dark, scarred, with fangs and a glowing eye.
    static FishSpecies ArenaBoss();
};

}  // namespace game
