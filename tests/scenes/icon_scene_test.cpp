/*
 * Loads the icon scene and checks its content in two ways: by the skins its skeletons wear, and by
 * the geometry the render system builds for the World pass. SetUp registers the scene before
 * loading it by index, then steps one frame so the objects are ready to inspect.
 */
#include "scenes/icon_scene.h"

#include <gtest/gtest.h>

#include "art/art_library.h"
#include "art/icon_art.h"
#include "engine/object/scene_manager.h"
#include "engine/render/render_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/art_probe.h"
#include "support/draw_probe.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class IconSceneTest : public test::EngineTest {
protected:
    static void SetUpTestSuite() { game::ArtLibrary::RegisterAll(); }

    void SetUp() override {
        game::IconScene::Register();
        eng->sceneManager.LoadSceneNow(game::IconScene::BUILD_INDEX);
        Frames(1);
    }

    // Gives an empty name when the object, its skeleton component, the posed skeleton or its skin
    // is missing, so a broken scene fails the comparison instead of crashing the test.
    std::string SkinOf(const std::string& object) {
        GameObject* go = scene().Find(object);
        auto* skeleton = go ? go->GetComponent<SkeletonAnimation>() : nullptr;
        const Skeleton* posed = skeleton ? skeleton->skeleton() : nullptr;
        return posed && posed->skin() ? posed->skin()->name() : "";
    }

    RenderSystem renderSystem;
};

TEST_F(IconSceneTest, ShowsThePlayersStarterFishWithItsFirstSword) {
    EXPECT_EQ(SkinOf("body"), "1");
    EXPECT_EQ(SkinOf("weapon"), "kiem_1_1");
}

// Everything lies on the tile, so no size of the icon cuts the fish off; the tile fills the picture up to
// its rounded corners, which stay see-through.
TEST_F(IconSceneTest, TheFishLiesOnTheTileAndTheCornersStaySeeThrough) {
    const DrawPass& pass = renderSystem.Build().pass(DrawList::PassId::World);
    ASSERT_TRUE(pass.enabled);
    // The tile is centred on the origin, so its edges lie at plus and minus half; the checks below
    // allow 0.5 beyond them.
    const float half = game::IconArt::TILE_SIZE / 2;
    const Aabb drawn = test::DrawProbe::Bounds(pass);
    EXPECT_GE(drawn.min.x, -half - 0.5f);
    EXPECT_GE(drawn.min.y, -half - 0.5f);
    EXPECT_LE(drawn.max.x, half + 0.5f);
    EXPECT_LE(drawn.max.y, half + 0.5f);
    for (Vector2 edge :
         {Vector2{0, half - 2}, Vector2{0, -half + 2}, Vector2{half - 2, 0}, Vector2{-half + 2, 0}})
        EXPECT_TRUE(test::ArtProbe::Covered(pass, edge)) << edge.x << "," << edge.y;
    // The corner probes use the same inset of 2 as the edge probes, but on both axes, where the
    // rounding leaves the tile uncovered. Two opposite corners are sampled.
    for (Vector2 corner : {Vector2{half - 2, half - 2}, Vector2{-half + 2, -half + 2}})
        EXPECT_FALSE(test::ArtProbe::Covered(pass, corner)) << corner.x << "," << corner.y;
}

}  // namespace
