/*
 * Feeds small hand-written JSON tables to the FromJson loaders of the fish, booster, start-boost,
 * name and sword configs and checks what their lookups answer. Each case wraps a literal in a
 * JsonReader together with a file name, which is the name an error message quotes, so the tables
 * come from memory and not from the content directory. The rows hold duplicates, gaps and unsorted
 * types, because the point is which row wins and what comes back when no row fits: null, the first
 * row or an empty list, depending on the table.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/resources/content_error.h"
#include "engine/resources/json_reader.h"
#include "model/booster_infor.h"
#include "model/fish_level_config.h"
#include "model/name_manager.h"
#include "model/start_boost_config.h"
#include "model/sword_config.h"
#include "support/engine_fixture.h"

using namespace game;
using engine::JsonReader;
using nlohmann::json;

namespace {

// The other fields are derived from the type, so a test can tell from a value which row it came
// from: type 6 gives head "head_6", shieldOffset (6, -6), boosterType 6 and canBuyByCoin true.
json FishRow(int type, const std::string& name, int condition, int amount) {
    return {{"fishType", type},
            {"fishName", name},
            {"head", "head_" + std::to_string(type)},
            {"conditionType", condition},
            {"headToUnlock", amount},
            {"shieldOffset", {{"x", type}, {"y", -type}}},
            {"boosterType", type % 10},
            {"canBuyByCoin", type % 2 == 0}};
}

// Rows go under the "configs" key, which is also where the "configs[1]" in the error text checked
// below comes from.
FishLevelConfig Fishes(std::vector<json> rows) {
    return FishLevelConfig::FromJson(JsonReader("Fish_Level_Config.json", json{{"configs", rows}}));
}

TEST(FishLevelConfigTest, LookupsReturnTheFirstMatchingRow) {
    // Type 4 occurs twice and condition 2 occurs twice, so the lookups by type and by condition
    // both have to choose; table order decides, not the type number.
    FishLevelConfig t = Fishes({FishRow(1, "Starter", 0, 0), FishRow(4, "First four", 1, 3),
                                FishRow(4, "Second four", 2, 9), FishRow(6, "Six", 2, 5)});
    EXPECT_EQ(t.GetConfigByType(FishType::Fish_4)->fishName, "First four");
    EXPECT_EQ(t.GetConfigByInt(4)->headToUnlock, 3);
    EXPECT_EQ(t.GetConfigByCondition(ConditionType::Level)->fishName, "Second four");
    // A type without a row gives null here, not a fallback row, so a caller has to check before
    // dereferencing.
    EXPECT_EQ(t.GetConfigByType(FishType::Fish_9), nullptr);
    EXPECT_EQ(t.GetFishName(FishType::Fish_6), "Six");
    EXPECT_EQ(t.GetUnlockCondition(FishType::Fish_4), 3);
    EXPECT_EQ(t.GetConfigByType(FishType::Fish_6)->shieldOffset, engine::Vector2(6, -6));
    EXPECT_EQ(t.GetHead(FishType::Fish_1)->name, "head_1");
}

TEST(FishLevelConfigTest, RandomTypeDrawsFromEveryRow) {
    // The fixed seed makes the 200 draws repeatable; with even draws over three rows, missing one
    // of them is practically impossible.
    engine::Random::InitState(7);
    FishLevelConfig t = Fishes({FishRow(1, "a", 0, 0), FishRow(2, "b", 1, 1), FishRow(3, "c", 2, 1)});
    std::set<FishType> seen;
    for (int i = 0; i < 200; ++i) seen.insert(t.GetRandomType());
    EXPECT_EQ(seen.size(), 3u);
}

TEST(FishLevelConfigTest, MalformedRowNamesTheFileAndTheField) {
    json bad = FishRow(2, "b", 0, 5);
    // Just the second row is damaged, hence index 1 in the expected path; the good first row shows
    // that the index counts rows from zero.
    bad["headToUnlock"] = "five";
    try {
        Fishes({FishRow(1, "a", 0, 0), bad});
        // Without this line a loader that accepted the bad row would pass unnoticed, since the
        // check of the text runs only in the catch block.
        FAIL() << "expected a content error";
    } catch (const engine::ContentError& e) {
        EXPECT_STREQ(e.what(), "Fish_Level_Config.json: configs[1].headToUnlock: expected an integer");
    }
    // An object without the "configs" key throws as well; it does not load as an empty table.
    EXPECT_THROW(FishLevelConfig::FromJson(JsonReader("Fish_Level_Config.json", json::object())),
                 engine::ContentError);
}

TEST(BoosterInforTest, UnknownTypeFallsBackToTheFirstRow) {
    // nlohmann reads a braced list as an object when each element is a pair that starts with a
    // string, and as an array otherwise. So the innermost groups become row objects and the list
    // around them an array; one brace level more or less changes the shape.
    BoosterInfor t =
        BoosterInfor::FromJson(JsonReader("Booster_Infor.json", json{{"boosters",
                                                                      {{{"boosterType", 3},
                                                                        {"description", "X2"},
                                                                        {"boosterValue", 2.0},
                                                                        {"boosterObject", "EatMoreMana"}},
                                                                       {{"boosterType", 1},
                                                                        {"description", "Fast"},
                                                                        {"boosterValue", 200.0},
                                                                        {"boosterObject", "MoveFast"}}}}}));
    EXPECT_EQ(t.GetBoosterByType(BoostType::MoveFast)->boosterValue, 200.0f);
    // No row has this type, so the first row in table order (type 3, "X2") is returned.
    EXPECT_EQ(t.GetBoosterByType(BoostType::Shuriken)->description, "X2");
    // An empty table has no first row to fall back to, so null is still possible and callers must
    // allow for it.
    EXPECT_EQ(BoosterInfor{}.GetBoosterByType(BoostType::MoveFast), nullptr);
}

TEST(StartBoostConfigTest, ByIndexComparesWithTheTypeNotThePosition) {
    StartBoostConfig t = StartBoostConfig::FromJson(JsonReader(
        "Start_Boost_Config.json", json{{"startBoosts",
                                         {{{"type", 2}, {"icon", "boost_mana"}, {"impactTime", 12.0}},
                                          {{"type", 1}, {"icon", "boost_shield"}, {"impactTime", 15.0}}}}}));
    EXPECT_EQ(t.GetBoostByIndex(1)->icon->name, "boost_shield");
    EXPECT_EQ(t.GetBoostByType(2)->impactTime, 12.0f);
    // This check separates the two readings: position 0 holds "boost_mana", but no row has type 0,
    // so the answer is null. For index 1 both readings would give "boost_shield".
    EXPECT_EQ(t.GetBoostByIndex(0), nullptr);
}

TEST(NameManagerTest, RegionNamesFollowTheSplitRules) {
    NameManager t = NameManager::FromJson(
        JsonReader("Name_Manager.json", json{{"namesByRegion",
                                              {{{"region", "Vietnam"}, {"name", "Minh,,Linh"}},
                                               {{"region", "Blank"}, {"name", "   "}},
                                               {{"region", "Vietnam"}, {"name", "Later"}},
                                               {{"region", "Spaced"}, {"name", "Ana, Luis"}}}}}));
    // The first "Vietnam" row wins and "Later" is not merged in. Splitting at each comma keeps the
    // empty piece between two commas, so "Minh,,Linh" gives three names.
    EXPECT_EQ(t.GetAllNameByRegion("Vietnam"), (std::vector<std::string>{"Minh", "", "Linh"}));
    // Text made of blanks counts as no names at all, not as one blank name.
    EXPECT_TRUE(t.GetAllNameByRegion("Blank").empty());
    EXPECT_TRUE(t.GetAllNameByRegion("vietnam").empty()) << "exact, case-sensitive match";
    EXPECT_TRUE(t.GetAllNameByRegion("Atlantis").empty());
    // Pieces are not trimmed: the blank after the comma stays part of the name.
    EXPECT_EQ(t.GetAllNameByRegion("Spaced")[1], " Luis");
}

TEST(SwordConfigTest, AccessorsAndRandomRow) {
    SwordConfig t =
        SwordConfig::FromJson(JsonReader("Sword_Config.json", json{{"swords",
                                                                    {{{"swordType", 1},
                                                                      {"swordName", "Twig"},
                                                                      {"headOffset", {{"x", 1}, {"y", 2}}},
                                                                      {"headToUnlock", 0}},
                                                                     {{"swordType", 2},
                                                                      {"swordName", "Fang"},
                                                                      {"headOffset", {{"x", 3}, {"y", 4}}},
                                                                      {"headToUnlock", 10}}}}}));
    EXPECT_EQ(t.GetSwordName(SwordType::Sword_2), "Fang");
    EXPECT_EQ(t.GetUnlockCondition(SwordType::Sword_2), 10);
    EXPECT_EQ(t.GetHeadOffset(SwordType::Sword_1), engine::Vector2(1, 2));
    ASSERT_NE(t.GetRandomSword(), nullptr);
    // With no rows there is nothing to draw, and the result is null instead of an out-of-range
    // index.
    EXPECT_EQ(SwordConfig{}.GetRandomSword(), nullptr);
}

}  // namespace
