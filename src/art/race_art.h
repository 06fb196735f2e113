#pragma once

#include <array>
#include <string>

#include "engine/math/vector.h"

namespace game {

// The bonus race's drawings, in world units: "race_water" (one tile of the endless backdrop: the sea from
// its sandy floor to the glittering surface, the same colour on its left and right edges so tiles meet
// without a seam), "finish_line" (a checkered gate between two gold buoys) and "reward_bubble" (the
// glassy bubble a booster reward floats in).
class RaceArt {
public:
    RaceArt() = delete;

    static inline const std::string WATER = "race_water";
    static inline const std::string FINISH_LINE = "finish_line";
    static inline const std::string REWARD_BUBBLE = "reward_bubble";
    static constexpr engine::Vector2 WATER_SIZE{4000, 6000};  // centred: the race's centre line is y = 0
    static constexpr float SAND_Y = -820;                     // the floor's top, from the centre line
    static constexpr float SURFACE_Y = 950;                   // the surface's shimmer, from the centre line
    static constexpr engine::Vector2 FINISH_SIZE{220, 1800};
    static constexpr engine::Vector2 BUBBLE_SIZE{200, 200};
    // The HUD's booster badges, by BoosterType, shown in the bubbles and the race's score.
    static constexpr std::array<const char*, 3> BOOSTER_ICONS{"boost_magnet", "boost_shield", "boost_mana"};

    static void Register();
};

}  // namespace game
