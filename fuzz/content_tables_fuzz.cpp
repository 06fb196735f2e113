// Every content table as any text: the first byte picks the table, the rest goes through the table's
// loader as the game reads it, then through its lookups. A damaged table is a ContentError, nothing else.
#include <cstdint>
#include <string>

#include "engine/resources/content_error.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"
#include "model/booster_infor.h"
#include "model/fake_player.h"
#include "model/fish_level_config.h"
#include "model/name_manager.h"
#include "model/start_boost_config.h"
#include "model/sword_config.h"

using namespace game;
using engine::JsonReader;

namespace {

// Both ends are inclusive, so each lookup loop tries 33 keys, among them negative ones and ones
// the loaded table may have no row for.
constexpr int LOOKUP_LOW = -2, LOOKUP_HIGH = 30;

void FishTable(const JsonReader& root) {
    FishLevelConfig table = FishLevelConfig::FromJson(root);
    for (int type = LOOKUP_LOW; type <= LOOKUP_HIGH; ++type) {
        table.GetConfigByInt(type);
        table.GetFishName(static_cast<FishType>(type));
        table.GetUnlockCondition(static_cast<FishType>(type));
        table.GetShieldOffset(static_cast<FishType>(type));
    }
    for (int condition = 0; condition < 3; ++condition)
        table.GetConfigByCondition(static_cast<ConditionType>(condition));
    // A table that loaded without rows still gets this far, so the random pick runs only when
    // there is something to pick from.
    if (!table.configs.empty()) table.GetRandomType();
}

void SwordTable(const JsonReader& root) {
    SwordConfig table = SwordConfig::FromJson(root);
    for (int type = LOOKUP_LOW; type <= LOOKUP_HIGH; ++type) {
        table.GetConfigByType(static_cast<SwordType>(type));
        table.GetHeadOffset(static_cast<SwordType>(type));
        table.GetSwordName(static_cast<SwordType>(type));
        table.GetUnlockCondition(static_cast<SwordType>(type));
    }
    table.GetRandomSword();
}

void BoosterTable(const JsonReader& root) {
    BoosterInfor table = BoosterInfor::FromJson(root);
    for (int type = LOOKUP_LOW; type <= LOOKUP_HIGH; ++type)
        table.GetBoosterByType(static_cast<BoostType>(type));
}

void NameTable(const JsonReader& root) {
    NameManager table = NameManager::FromJson(root);
    // The keys come from the loaded rows, so a region listed twice is looked up twice.
    for (const NameByRegion& row : table.namesByRegion) table.GetAllNameByRegion(row.region);
    table.GetAllNameByRegion("");
}

void StartBoostTable(const JsonReader& root) {
    StartBoostConfig table = StartBoostConfig::FromJson(root);
    for (int type = LOOKUP_LOW; type <= LOOKUP_HIGH; ++type) {
        // The same number serves as a type here and as a position below, so positions -2 and -1
        // are tried too.
        table.GetBoostByType(type);
        table.GetBoostByIndex(type);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no table to pick, and size - 1 below would wrap round to a
    // huge length.
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 6 == 5) {  // the bot names are read leniently, straight from their text
        FakeName::Parse(text);
        return 0;
    }
    // The order fixes which byte reaches which table: 7 % 6 = 1 picks SwordTable. Remainder 5 has
    // already returned, so the index stays within 0 to 4. A new entry needs both moduli and the
    // test for 5 changed.
    void (*const tables[])(const JsonReader&) = {FishTable, SwordTable, BoosterTable, NameTable,
                                                 StartBoostTable};
    // Only ContentError counts as a proper refusal; an exception of another type leaves the
    // function and ends the run as a finding.
    try {
        nlohmann::json doc = engine::Resources::ParseJson(text, "table.json");
        tables[data[0] % 6](JsonReader("table.json", doc));
    } catch (const engine::ContentError&) {
    }
    return 0;
}
