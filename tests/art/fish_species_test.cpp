#include "art/fish_species.h"

#include <gtest/gtest.h>

#include "engine/resources/json_reader.h"

using namespace engine;
using game::FishSpecies;

namespace {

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
    EXPECT_EQ(s.pattern, "dots");
    EXPECT_NEAR(s.colorTop.g, 0x7A / 255.0f, 1e-6);
}

TEST(FishSpeciesTest, DamagedFieldsAreNamed) {
    const std::vector<std::pair<std::string, nlohmann::json>> damage{
        {"body", "blob"}, {"fin", 3}, {"length", -1}, {"height", 0}, {"colorFin", "green"}, {"length", "long"}};
    for (const auto& [field, value] : damage) {
        nlohmann::json row = Row();
        row[field] = value;
        try {
            FishSpecies::FromJson(JsonReader("Fish_Level_Config.json", row, "configs[7].species"));
            ADD_FAILURE() << field << " accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("configs[7].species." + field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
