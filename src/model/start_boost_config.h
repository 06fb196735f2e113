#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace engine {
class JsonReader;
}

namespace game {

// One start boost: its BoosterType (as int), the icon of its in-match timer and how long it lasts.
struct StartBoost {
    int type = 0;
    engine::SpriteRef icon;
    float impactTime = 0;
};

// The start boost table (content "Start_Boost_Config").
class StartBoostConfig {
public:
    std::vector<StartBoost> startBoosts;

    static StartBoostConfig FromJson(const engine::JsonReader& root);

    // The first row whose `type` equals the argument; null when none.
    const StartBoost* GetBoostByType(int type) const;
    // Same rule as GetBoostByType: it compares with `type`, not with the row's position.
    const StartBoost* GetBoostByIndex(int index) const;
};

}  // namespace game
