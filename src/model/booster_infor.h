#pragma once

#include <string>
#include <vector>

#include "model/game_types.h"

namespace engine {
class JsonReader;
}

namespace game {

// One passive boost: the text shown for it, its magnitude and the booster template a fish attaches.
struct Infor {
    BoostType boosterType = BoostType::None;
    std::string description;
    float boosterValue = 0;
    std::string boosterObject;  // template name; empty = no component
};

// The boost table (content "Booster_Infor").
class BoosterInfor {
public:
    std::vector<Infor> boosters;

    static BoosterInfor FromJson(const engine::JsonReader& root);

    // The first row of that type; the table's first row when none matches; null only for an empty table.
    const Infor* GetBoosterByType(BoostType type) const;
};

}  // namespace game
