#include "art/flag_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_art.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"
#include "support/art_probe.h"
#include "support/draw_probe.h"
#include "support/scratch_content.h"

using namespace engine;
using game::FlagArt;

namespace {

using test::ArtProbe;

class FlagArtTest : public testing::Test {
protected:
    FlagArtTest() { Resources::ClearSprites(); }
    ~FlagArtTest() override { Resources::ClearSprites(); }

    // What a flag sprite draws, as numbers: two flags look alike exactly when these are equal.
    static std::vector<float> Look(const std::string& name) {
        return ArtProbe::Look(Painted(name).pass(DrawList::PassId::World));
    }
    static DrawList Painted(const std::string& name) {
        return ArtProbe::Painted(Sprite{name, FlagArt::SIZE});
    }

    static std::vector<std::string> FolderNames() {
        std::vector<std::string> names;
        for (const SpriteRef& s : Resources::LoadAll(FlagArt::FOLDER)) names.push_back(s->name);
        return names;
    }

    test::ScopedSpriteArt art;
};

// Bots take their region from the flags and their names from the region, so every region with names needs a
// flag of its own: present in the folder, not the default one, like no other region's, inside its box.
TEST_F(FlagArtTest, EveryRegionWithNamesHasItsOwnFlag) {
    FlagArt::Register();
    nlohmann::json names = Resources::LoadJson("Name_Manager");
    std::vector<std::string> folder = FolderNames();
    ASSERT_NE(Resources::LoadSprite(FlagArt::DEFAULT_FLAG), nullptr);
    EXPECT_EQ(std::count(folder.begin(), folder.end(), FlagArt::DEFAULT_FLAG), 0)
        << "the fallback is not a region";
    std::vector<std::vector<float>> seen{Look(FlagArt::DEFAULT_FLAG)};
    for (const JsonReader& row : JsonReader("Name_Manager.json", names).Array("namesByRegion")) {
        std::string region = row.String("region");
        ASSERT_EQ(std::count(folder.begin(), folder.end(), region), 1) << region;
        EXPECT_EQ(Resources::LoadSprite(region)->size, FlagArt::SIZE) << region;
        DrawList list = Painted(region);
        const DrawPass& pass = list.pass(DrawList::PassId::World);
        std::vector<float> look = ArtProbe::Look(pass);
        for (const auto& other : seen) EXPECT_NE(look, other) << region << " is not told apart";
        seen.push_back(look);
        EXPECT_TRUE(ArtProbe::WithinBox(test::DrawProbe::Bounds(pass), FlagArt::SIZE, 0.01f)) << region;
    }
}

// Each damaged design costs one line on stderr naming its field and region; that region shows the default
// flag, the others are untouched, and nothing is lost.
TEST_F(FlagArtTest, DamagedDesignFallsBackToTheDefaultFlagWithOneLine) {
    test::ScratchContent content({{"Flag.json", R"({"flags": [
        {"region": "Good", "layout": "vertical", "colors": ["#0055A4", "#FFFFFF", "#EF4135"], "emblem": null},
        {"region": "BadLayout", "layout": "zigzag", "colors": ["#0055A4"], "emblem": null},
        {"region": "BadColour", "layout": "horizontal", "colors": ["#0055A4", "blue"], "emblem": null},
        {"region": "BadEmblem", "layout": "plain", "colors": ["#DA251D"],
         "emblem": {"shape": "dragon", "color": "#FFFF00", "x": 0.5, "y": 0.5, "size": 0.5}},
        {"region": "DefaultFlag", "layout": "plain", "colors": ["#777777"], "emblem": null}
    ]})"}});
    testing::internal::CaptureStderr();
    FlagArt::Register();
    std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
    for (const char* expected : {"flags[1].layout", "BadLayout", "flags[2].colors[1]", "BadColour",
                                 "flags[3].emblem.shape", "BadEmblem"})
        EXPECT_NE(err.find(expected), std::string::npos) << expected << " in " << err;
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"Good", "BadLayout", "BadColour", "BadEmblem"}));
    const std::vector<float> fallback = Look(FlagArt::DEFAULT_FLAG);
    for (const char* bad : {"BadLayout", "BadColour", "BadEmblem"}) EXPECT_EQ(Look(bad), fallback) << bad;
    EXPECT_NE(Look("Good"), fallback);
}

// Without a readable file every region falls back: only the (built-in) default flag exists.
TEST_F(FlagArtTest, UnreadableFileLeavesOnlyTheDefaultFlag) {
    test::ScratchContent content({{"Flag.json", R"({"flags": [ {"region": "Vietnam", )"}});
    testing::internal::CaptureStderr();
    FlagArt::Register();
    std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("Flag.json"), std::string::npos) << err;
    EXPECT_TRUE(FolderNames().empty());
    EXPECT_FALSE(Look(FlagArt::DEFAULT_FLAG).empty());
}

}  // namespace
