#include "art/sea_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/aabb.h"
#include "engine/render/draw_list.h"
#include "engine/resources/resources.h"
#include "support/art_probe.h"
#include "support/draw_probe.h"

using namespace engine;
using game::SeaArt;

namespace {

using SeaArtTest = test::RegisteredArtTest<&SeaArt::Register>;
using test::ArtProbe;

std::vector<std::string> SeaNames() {
    std::vector<std::string> names{SeaArt::SEA, SeaArt::LIGHT_RAY};
    for (int i = 1; i <= SeaArt::DECOR_COUNT; ++i) names.push_back(SeaArt::DECOR_PREFIX + std::to_string(i));
    return names;
}

// The scene places these by name and size: the sea centred over the whole arena, the light shafts hung
// from their top, decorations about 500 to 900 units across.
TEST_F(SeaArtTest, SpritesHaveTheSizesAndPivotsTheSceneExpects) {
    struct Expected {
        std::string name;
        Vector2 size;
        Vector2 pivot;
    };
    const std::vector<Expected> table{{"sea", {16000, 9000}, {0.5f, 0.5f}},
                                      {"light_ray", {600, 4000}, {0.5f, 1}}};
    for (const Expected& e : table) {
        SpriteRef sprite = Resources::LoadSprite(e.name);
        ASSERT_NE(sprite, nullptr) << e.name;
        EXPECT_EQ(sprite->size, e.size) << e.name;
        EXPECT_EQ(sprite->pivot, e.pivot) << e.name;
    }
    for (int i = 1; i <= 4; ++i) {
        SpriteRef decor = Resources::LoadSprite("decor_" + std::to_string(i));
        ASSERT_NE(decor, nullptr) << i;
        float longest = std::max(decor->size.x, decor->size.y);
        EXPECT_GE(longest, 500) << i;
        EXPECT_LE(longest, 900) << i;
    }
}

TEST_F(SeaArtTest, EveryDrawingFillsItsBoxAndStaysInside) {
    for (const std::string& name : SeaNames()) {
        SpriteRef sprite = Resources::LoadSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        DrawList list = ArtProbe::Painted(*sprite);
        const DrawPass& pass = list.pass(DrawList::PassId::World);
        Aabb box = test::DrawProbe::Bounds(pass);
        EXPECT_TRUE(ArtProbe::WithinBox(box, sprite->size, 1e-3f * sprite->size.x)) << name;
        EXPECT_GT(test::DrawProbe::Area(pass), 0.1f * sprite->size.x * sprite->size.y) << name;
    }
}

// The background is under every frame: it stays within its triangle budget, covers its whole box, and its
// rim is exactly the edge colour, so a view past the picture shows no seam against the camera's background.
TEST_F(SeaArtTest, BackgroundIsCheapAndMeetsTheEdgeColourAllRound) {
    SpriteRef sea = Resources::LoadSprite(SeaArt::SEA);
    ASSERT_NE(sea, nullptr);
    DrawList list = ArtProbe::Painted(*sea);
    const DrawPass& pass = list.pass(DrawList::PassId::World);
    EXPECT_LT(pass.triangleCount(), 400u);
    Aabb box = test::DrawProbe::Bounds(pass);
    EXPECT_NEAR(box.min.x, 0, 1);
    EXPECT_NEAR(box.min.y, 0, 1);
    EXPECT_NEAR(box.max.x, sea->size.x, 1);
    EXPECT_NEAR(box.max.y, sea->size.y, 1);
    int rim = 0;
    for (std::uint32_t i : pass.indices) {
        const DrawVertex& v = pass.vertices[i];
        bool onRim = v.position.x < 1 || v.position.y < 1 || v.position.x > sea->size.x - 1 ||
                     v.position.y > sea->size.y - 1;
        if (!onRim || v.color.a < 0.999f) continue;  // overlays fading out at the rim leave it as it is
        ++rim;
        EXPECT_NEAR(v.color.r, SeaArt::EDGE_COLOR.r, 1e-3f) << v.position.x << ", " << v.position.y;
        EXPECT_NEAR(v.color.g, SeaArt::EDGE_COLOR.g, 1e-3f) << v.position.x << ", " << v.position.y;
        EXPECT_NEAR(v.color.b, SeaArt::EDGE_COLOR.b, 1e-3f) << v.position.x << ", " << v.position.y;
    }
    EXPECT_GT(rim, 8);
}

}  // namespace
