/*
 * Builds the table of fish skins from JSON and answers lookups on it. FromJson converts and checks
 * row by row, so a finished table holds rows whose enum numbers were tested. The accessors for
 * head, name and unlock target go through GetConfigByType, and pointers returned by the lookups
 * lead into configs, so they last as long as that vector is unchanged.
 */
#include "model/fish_level_config.h"

#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"

namespace game {

using namespace engine;

namespace {
// The head picture by name; a name the art has not registered still yields a named sprite.
SpriteRef HeadSprite(const std::string& name) {
    if (SpriteRef s = Resources::LoadSprite(name)) return s;
    return std::make_shared<const Sprite>(Sprite{name});
}
}  // namespace

FishLevelConfig FishLevelConfig::FromJson(const JsonReader& root) {
    FishLevelConfig table;
    for (const JsonReader& row : root.Array("configs")) {
        FishConfig c;
        c.fishType = static_cast<FishType>(row.Int("fishType"));
        c.fishName = row.String("fishName");
        c.head = HeadSprite(row.String("head"));
        c.conditionType = static_cast<ConditionType>(row.Int("conditionType"));
        c.headToUnlock = row.Int("headToUnlock");
        c.shieldOffset = row.Vector("shieldOffset");
        c.boosterType = static_cast<BoostType>(row.Int("boosterType"));
        c.canBuyByCoin = row.Bool("canBuyByCoin");
        // The enums have int as their fixed underlying type, so a cast keeps whatever number the
        // content held and the range can still be tested afterwards. A conditionType of 3, for
        // example, is reported here.
        if (ToInt(c.conditionType) < 0 || ToInt(c.conditionType) > 2)
            row.Fail("conditionType", "expected 0, 1 or 2");
        if (ToInt(c.boosterType) < 0 || ToInt(c.boosterType) > 9) row.Fail("boosterType", "expected 0..9");
        table.configs.push_back(std::move(c));
    }
    return table;
}

const FishConfig* FishLevelConfig::GetConfigByType(FishType type) const {
    for (const FishConfig& c : configs)
        if (c.fishType == type) return &c;
    return nullptr;
}

// A number that no row uses, such as 0 or one read from an old profile, is allowed here and gives
// null.
const FishConfig* FishLevelConfig::GetConfigByInt(int type) const {
    return GetConfigByType(static_cast<FishType>(type));
}

const FishConfig* FishLevelConfig::GetConfigByCondition(ConditionType condition) const {
    for (const FishConfig& c : configs)
        if (c.conditionType == condition) return &c;
    return nullptr;
}

SpriteRef FishLevelConfig::GetHead(FishType type) const {
    const FishConfig* c = GetConfigByType(type);
    return c ? c->head : nullptr;
}

std::string FishLevelConfig::GetFishName(FishType type) const {
    const FishConfig* c = GetConfigByType(type);
    return c ? c->fishName : std::string();
}

int FishLevelConfig::GetUnlockCondition(FishType type) const {
    const FishConfig* c = GetConfigByType(type);
    return c ? c->headToUnlock : 0;
}

FishType FishLevelConfig::GetRandomType() const {
    if (configs.empty()) return FishType::Fish_1;
    // The upper bound of the int Range has to be exclusive for this index: with 23 rows it runs
    // from 0 to 22. The empty table is answered before, as it has no row 0.
    return configs[static_cast<size_t>(Random::Range(0, static_cast<int>(configs.size())))].fishType;
}

}  // namespace game
