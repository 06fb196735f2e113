#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/sprite.h"
#include "model/game_types.h"

namespace engine {
class JsonReader;
}

namespace game {

// One fish skin: its name, head picture, unlock rule, shield placement, passive boost and shop price kind.
struct FishConfig {
    FishType fishType = FishType::Fish_1;
    std::string fishName;
    engine::SpriteRef head;
    ConditionType conditionType = ConditionType::Head;
    int headToUnlock = 0;
    // Kept as the content gives it; the shield centres on the fish's body, so no code places it by this.
    engine::Vector2 shieldOffset;
    BoostType boosterType = BoostType::None;
    bool canBuyByCoin = false;
};

// The fish skin table (content "Fish_Level_Config"). Lookups scan from the first row and return the first
// match; the field accessors answer a neutral value when the table has no row for the type.
class FishLevelConfig {
public:
    std::vector<FishConfig> configs;

    // Reads the table; throws engine::ContentError naming the field on malformed content.
    static FishLevelConfig FromJson(const engine::JsonReader& root);

    const FishConfig* GetConfigByType(FishType type) const;
    const FishConfig* GetConfigByInt(int type) const;
    const FishConfig* GetConfigByCondition(ConditionType condition) const;
    engine::SpriteRef GetHead(FishType type) const;
    std::string GetFishName(FishType type) const;
    int GetUnlockCondition(FishType type) const;
    // The type of a row drawn uniformly from all rows; Fish_1 for an empty table.
    FishType GetRandomType() const;
};

}  // namespace game
