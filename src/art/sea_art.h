#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace game {

// The sea behind the match: the background ("sea", placed centred on the arena under everything), the
// swaying light shafts ("light_ray", pivot at the top) and the drifting decorations ("decor_1".."decor_4").
class SeaArt {
public:
    static inline const std::string SEA = "sea";
    static inline const std::string LIGHT_RAY = "light_ray";
    static inline const std::string DECOR_PREFIX = "decor_";
    static constexpr int DECOR_COUNT = 4;
    static constexpr engine::Vector2 SEA_SIZE{16000, 9000};
    static constexpr engine::Vector2 LIGHT_RAY_SIZE{600, 4000};
    // The colour the background fades to along its edges, beyond the arena: the camera's background colour
    // should be this, so a view past the picture's edge shows no seam.
    static constexpr engine::Color EDGE_COLOR{0.06f, 0.32f, 0.45f, 1};

    // Registers the sea's sprites and their drawings (each built once, here).
    static void Register();
};

}  // namespace game
