#pragma once

#include "scenes/bonus_race_values.h"

namespace engine {
class Scene;
}

namespace game {

// The bonus race (build index 2): the sliding sea behind the camera that rides with the race fish, the
// race fish with the player's skin and sword, the reward groups' layer and the finish line, wired to the
// race controller; on the canvas the title, the stick, the tap to play and the transition mask. Fed by the
// race's scene values; it leads to the arena.
class BonusRaceScene {
public:
    static constexpr int BUILD_INDEX = 2;

    static void Register(BonusRaceValues values);
    static void Build(engine::Scene& scene, const BonusRaceValues& values);
};

}  // namespace game
