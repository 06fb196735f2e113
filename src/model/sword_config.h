#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "model/game_types.h"

namespace engine {
class JsonReader;
}

namespace game {

// One sword: shop name, head stack offset and the heads that unlock it.
struct Sword {
    SwordType swordType = SwordType::Sword_1;
    std::string swordName;
    engine::Vector2 headOffset;
    int headToUnlock = 0;
};

// The sword table (content "Sword_Config"); first-match lookups from the first row.
class SwordConfig {
public:
    std::vector<Sword> swords;

    static SwordConfig FromJson(const engine::JsonReader& root);

    const Sword* GetConfigByType(SwordType type) const;
    engine::Vector2 GetHeadOffset(SwordType type) const;
    std::string GetSwordName(SwordType type) const;
    int GetUnlockCondition(SwordType type) const;
    // A row drawn uniformly; null for an empty table.
    const Sword* GetRandomSword() const;
};

}  // namespace game
