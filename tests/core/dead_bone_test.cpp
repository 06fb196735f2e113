/*
 * Plays the two-part bone effect from its template and checks positions, scale and opacity at set
 * moments until the effect destroys itself. The fixture spawns it at (100, 200) and disturbs both
 * halves before any frame runs, so the effect's own start has to reset them.
 */
#include "core/dead_bone.h"

#include <gtest/gtest.h>

#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/prefabs/dead_bone_template.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class DeadBoneTest : public test::EngineTest {
protected:
    DeadBoneTest() {
        effect = Instantiate(game::DeadBoneTemplate({}), {100, 200, 0});
        auto& bone = *effect->GetComponent<game::DeadBone>();
        up = bone.boneUpRenderer.get();
        down = bone.boneDownRenderer.get();
        // Halves left somewhere else by a previous use: the effect puts them back on its origin.
        up->transform().SetLocalPosition({30, 40, 0});
        down->transform().SetLocalPosition({-30, -40, 0});
        down->transform().SetLocalScale({2, 2, 1});
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // Turns false once the object is destroyed, which is how the end of the effect is seen. The
    // plain pointers below give no such sign and may be used only while this is true.
    Ref<GameObject> effect;
    SpriteRenderer* up = nullptr;
    SpriteRenderer* down = nullptr;
};

TEST_F(DeadBoneTest, HalvesStartOnTheOriginAndShowAtOnce) {
    Frames(1);
    EXPECT_EQ(up->transform().position().x, 100);
    EXPECT_EQ(down->transform().position().x, 100);
    EXPECT_EQ(down->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(down->color.a, 1);
    EXPECT_GT(up->color.a, 0.95f);  // shown, and only just fading
}

TEST_F(DeadBoneTest, UpperHalfSwellsRisesAndFadesWhileTheLowerSinks) {
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(up->transform().localScale().x, 2.5f);
    EXPECT_FLOAT_EQ(up->transform().localScale().y, 2.5f);
    EXPECT_GT(up->transform().position().y, 200);
    EXPECT_LT(down->transform().position().y, 200);
    EXPECT_GT(up->color.a, 0);  // fading from opaque
    EXPECT_LT(up->color.a, 0.5f);
    EXPECT_EQ(down->color.a, 1);  // the lower half fades only once it has sunk

    Seconds(0.55f);
    // By 1.55 s the upper half has risen 300 from its start at 200, and the lower has sunk 100.
    EXPECT_FLOAT_EQ(up->transform().position().y, 500);
    EXPECT_EQ(up->color.a, 0);
    EXPECT_FLOAT_EQ(down->transform().position().y, 100);
}

TEST_F(DeadBoneTest, TheEffectEndsWithTheLowerHalfsFade) {
    Seconds(2.0f);
    // Guards the reads below, since the renderers go away with the effect.
    ASSERT_TRUE(effect);
    EXPECT_GT(down->color.a, 0);
    EXPECT_LT(down->color.a, 1);
    // At 2.6 s in total the lower half's fade is over and the whole object must be gone.
    Seconds(0.6f);
    EXPECT_FALSE(effect);
}

}  // namespace
