/*
 * Drives the renderer fades and colour tweens through engine frames and reads the component's own
 * colour field back. The halfway samples use linear easing, so the expected channel values are
 * plain averages, while finished fades are compared exactly. The last test relies on the link
 * between a fade and the object that owns its renderer.
 */
#include "engine/tween/render_tweens.h"

#include <gtest/gtest.h>

#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class SpriteFadeTest : public test::EngineTest {};

TEST_F(SpriteFadeTest, SpriteFadesOutToTheExactAlphaKeepingItsTint) {
    auto& r = scene().CreateGameObject("bone-up").AddComponent<SpriteRenderer>();
    r.color = {1, 0.5f, 0.25f, 1};
    bool completed = false;
    RenderTweens::Fade(r, 0, 1.5f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Frames(45);
    EXPECT_NEAR(r.color.a, 0.5f, 1e-3);
    Frames(45);
    EXPECT_TRUE(completed);
    EXPECT_EQ(r.color, (Color{1, 0.5f, 0.25f, 0}));
}

TEST_F(SpriteFadeTest, TextFadesInFromWhereItStands) {
    auto& label = scene().CreateGameObject("point-text").AddComponent<TextMesh>();
    label.color.a = 0.2f;
    // At 0.01 s the fade is shorter than one step of 1/60 s, so a single frame must finish it on
    // exactly 1.
    RenderTweens::Fade(label, 1, 0.01f);
    Frames(1);
    EXPECT_EQ(label.color.a, 1);
}

TEST_F(SpriteFadeTest, ColourTweenBlendsEveryChannel) {
    auto& r = scene().CreateGameObject("shield").AddComponent<SpriteRenderer>();
    RenderTweens::ToColor(r, Color{0, 0, 1, 0.5f}, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(r.color.r, 0.5f, 1e-3);
    EXPECT_NEAR(r.color.b, 1, 1e-3);
    EXPECT_NEAR(r.color.a, 0.75f, 1e-3);
}

TEST_F(SpriteFadeTest, FadeDiesWithItsObject) {
    GameObject& go = scene().CreateGameObject("bone-down");
    auto& r = go.AddComponent<SpriteRenderer>();
    TweenHandle fade = RenderTweens::Fade(r, 0, 1);
    Frames(10);
    Destroy(go);
    Frames(2);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
