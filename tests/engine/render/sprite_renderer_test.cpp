/*
 * Checks how a sprite's size and pivot become a local rectangle, and how the object's transform
 * turns that into an upright world rectangle. Each test puts a renderer on a scene object and
 * reads the bounds directly, without running a frame.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/engine_fixture.h"

using namespace engine;

namespace {

class SpriteRendererTest : public test::EngineTest {
protected:
    SpriteRenderer& MakeRenderer(Vector2 size, Vector2 pivot) {
        GameObject& go = scene().CreateGameObject("head");
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = std::make_shared<Sprite>(Sprite{"head", size, pivot});
        return r;
    }
};

TEST_F(SpriteRendererTest, LocalBoundsArePlacedByThePivot) {
    SpriteRenderer& r = MakeRenderer({80, 40}, {0.25f, 1});
    // The corner is minus pivot times size: -0.25 * 80 = -20 and -1 * 40 = -40.
    EXPECT_EQ(r.localBounds(), (Rect{-20, -40, 80, 40}));
    r.transform().SetLocalScale({3, 3, 1});
    EXPECT_EQ(r.localBounds(), (Rect{-20, -40, 80, 40})) << "local bounds ignore the transform";
}

TEST_F(SpriteRendererTest, WorldBoundsFollowPositionTurnAndMirror) {
    SpriteRenderer& r = MakeRenderer({80, 40}, {0.5f, 0.5f});
    r.transform().SetPosition({100, 50, 0});
    r.transform().SetLocalRotation(90);
    r.transform().SetLocalScale({2, -1, 1});
    // The y scale of -1 mirrors the sprite but must not give a negative width or height.
    Rect world = r.bounds();
    // Turned a quarter, the 160 x 40 rectangle stands 40 wide and 160 high around (100, 50).
    EXPECT_NEAR(world.x, 80, 1e-3);
    // Half the turned height below the centre: 50 - 80 = -30.
    EXPECT_NEAR(world.y, -30, 1e-3);
    EXPECT_NEAR(world.width, 40, 1e-3);
    EXPECT_NEAR(world.height, 160, 1e-3);
}

TEST_F(SpriteRendererTest, NoSpriteMeansEmptyBounds) {
    GameObject& go = scene().CreateGameObject("empty");
    auto& r = go.AddComponent<SpriteRenderer>();
    go.transform().SetPosition({10, 10, 0});
    EXPECT_EQ(r.localBounds(), Rect{});
    EXPECT_EQ(r.bounds(), Rect{});
}

}  // namespace
