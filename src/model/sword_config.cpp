/*
 * Reads the sword table and answers lookups by type. The offset, name and unlock getters all go
 * through GetConfigByType and turn its null into a neutral value.
 */
#include "model/sword_config.h"

#include "engine/resources/json_reader.h"
#include "engine/time/random.h"

namespace game {

using namespace engine;

SwordConfig SwordConfig::FromJson(const JsonReader& root) {
    SwordConfig table;
    for (const JsonReader& row : root.Array("swords"))
        table.swords.push_back({static_cast<SwordType>(row.Int("swordType")), row.String("swordName"),
                                row.Vector("headOffset"), row.Int("headToUnlock")});
    return table;
}

// The pointer refers into swords, so adding or removing rows can leave it dangling.
const Sword* SwordConfig::GetConfigByType(SwordType type) const {
    for (const Sword& s : swords)
        if (s.swordType == type) return &s;
    return nullptr;
}

Vector2 SwordConfig::GetHeadOffset(SwordType type) const {
    const Sword* s = GetConfigByType(type);
    return s ? s->headOffset : Vector2{};
}

std::string SwordConfig::GetSwordName(SwordType type) const {
    const Sword* s = GetConfigByType(type);
    return s ? s->swordName : std::string();
}

int SwordConfig::GetUnlockCondition(SwordType type) const {
    const Sword* s = GetConfigByType(type);
    // A missing type gives 0, the same as a row that asks for no heads; GetConfigByType tells the
    // two apart.
    return s ? s->headToUnlock : 0;
}

const Sword* SwordConfig::GetRandomSword() const {
    if (swords.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: 3 swords need an index from 0 to 2.
    return &swords[static_cast<size_t>(Random::Range(0, static_cast<int>(swords.size())))];
}

}  // namespace game
