/*
 * Checks how a species row of JSON becomes a FishSpecies, and that the real content yields fish
 * that can be told apart. The parsing tests start from one valid row and alter a copy, so a
 * failure points at the altered field. The last test reads the game's own table through LookTables
 * and compares its rows pairwise.
 */
#include "art/fish_species.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "art/look_tables.h"
#include "engine/resources/json_reader.h"

using namespace engine;
using game::FishSpecies;
using game::LookTables;

namespace {

// A valid row with the optional features left out. Each call parses a fresh object, so a test may
// change its copy freely.
nlohmann::json Row() {
    return nlohmann::json::parse(R"({"body": "eel", "length": 1.6, "height": 0.3, "colorTop": "#3E7A3A",
        "colorBelly": "#C9E6A8", "colorFin": "#2B5A28", "pattern": "dots", "patternColor": "#A7E07A",
        "fin": "ribbon"})");
}

TEST(FishSpeciesTest, ReadsARow) {
    nlohmann::json row = Row();
    FishSpecies s = FishSpecies::FromJson(JsonReader("Fish_Level_Config.json", row, "configs[7].species"));
    EXPECT_EQ(s.body, FishSpecies::Body::Eel);
    EXPECT_EQ(s.fin, FishSpecies::Fin::Ribbon);
    EXPECT_FLOAT_EQ(s.length, 1.6f);
    EXPECT_EQ(s.pattern, FishSpecies::Pattern::Dots);
    // Hex pairs map to 0 .. 1: the green of #3E7A3A is 0x7A = 122, and 122 / 255 is about 0.478.
    EXPECT_NEAR(s.colorTop.g, 0x7A / 255.0f, 1e-6);
    EXPECT_FALSE(s.teeth || s.scar || s.brow) << "features are optional";
    // With no eyeGlow in the row the colour stays fully transparent, which is how a missing glow
    // can be recognised.
    EXPECT_EQ(s.eyeGlow.a, 0);

    row["teeth"] = true;
    row["eyeGlow"] = "#00E5FF";
    FishSpecies fierce =
        FishSpecies::FromJson(JsonReader("Fish_Level_Config.json", row, "configs[7].species"));
    EXPECT_TRUE(fierce.teeth);
    EXPECT_FALSE(fierce.scar);
    EXPECT_NEAR(fierce.eyeGlow.b, 1, 1e-6);
}

TEST(FishSpeciesTest, DamagedFieldsAreNamed) {
    // Covers unknown names, wrong JSON types, lengths and heights that are not positive, and a
    // colour that is not hex. One field is damaged at a time, so the error can name no other.
    const std::vector<std::pair<std::string, nlohmann::json>> damage{
        {"body", "blob"},   {"fin", 3},           {"length", -1},     {"height", 0}, {"colorFin", "green"},
        {"length", "long"}, {"pattern", "zebra"}, {"teeth", "sharp"}, {"eyeGlow", 1}};
    for (const auto& [field, value] : damage) {
        nlohmann::json row = Row();
        row[field] = value;
        try {
            FishSpecies::FromJson(JsonReader("Fish_Level_Config.json", row, "configs[7].species"));
            // Reached when nothing was thrown. The failure is not fatal, so the remaining fields
            // are still tried.
            ADD_FAILURE() << field << " accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("configs[7].species." + field), std::string::npos)
                << e.what();
        }
    }
}

// The content's fish must read as 23 species at a glance: no two share both body and fin kind, and two with
// the same markings differ clearly in colour.
TEST(FishSpeciesTest, EveryContentFishDiffersInSilhouetteAndPalette) {
    std::map<int, FishSpecies> rows = LookTables::Fish();
    ASSERT_EQ(rows.size(), 23u);
    auto distance = [](Color a, Color b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); };
    // b starts just after a, so each pair is compared once: 23 rows give 253 pairs.
    for (auto a = rows.begin(); a != rows.end(); ++a)
        for (auto b = std::next(a); b != rows.end(); ++b) {
            const FishSpecies &x = a->second, &y = b->second;
            EXPECT_FALSE(x.body == y.body && x.fin == y.fin)
                << a->first << " and " << b->first << " share a silhouette";
            // Adds the distances of two colours, so a strong difference in one is enough. A shift
            // of 0.3 in all three channels of colorTop alone gives about 0.52 and passes the 0.5
            // limit.
            float apart = distance(x.colorTop, y.colorTop) + distance(x.patternColor, y.patternColor);
            EXPECT_TRUE(x.pattern != y.pattern || apart > 0.5f)
                << a->first << " and " << b->first << " look alike";
        }
}

}  // namespace
