/*
 * Plays the opening of a boss cage in simulated time. The fixture spawns a cage for boss 3 and
 * runs a frame; a test then lays the camera's box over it, which books the boss in
 * MainModel::match.bossJustGet and sets off a chain of animations. Both halves shake and then
 * open, while the boss goes from "help" to "thanks" to "idle", fades out and leaves bubbles. The
 * checks sample moments between the ends of these animations.
 */
#include "core/object_jail.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "model/main_model.h"
#include "scenes/prefabs/cage_template.h"
#include "support/arena_fixture.h"

using namespace engine;
using game::MainModel;
using game::ObjectJail;

namespace {

class ObjectJailTest : public test::ArenaTest {
protected:
    ObjectJailTest() {
        cage = Instantiate(game::CageTemplate({}), CAGE_AT).GetComponent<ObjectJail>();
        cage->Init(3);
        Frames(1);
    }

    // The camera's view box; the cage opens when it reaches the cage.
    GameObject& CameraBounds(Vector3 at) {
        GameObject& view = scene().CreateGameObject("camera-bounds");
        view.SetLayer(Layer("CameraBounds"));
        // The box reaches 1500 to each side and 1000 up and down. Placed at FAR_AWAY it ends at x
        // = -3500 and y = 2000, well clear of the cage at (1000, -3300).
        view.AddComponent<BoxCollider2D>().size = {3000, 2000};
        view.transform().SetPosition(at);
        return view;
    }

    static std::string Playing(const Ref<SkeletonAnimation>& art) {
        TrackEntry* entry = art->animationState()->GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
    float BossAlpha() const { return cage->skeleton->skeleton()->color.a; }

    static constexpr Vector3 CAGE_AT{1000, -3300, 0};
    static constexpr Vector3 FAR_AWAY{-5000, 3000, 0};
    ObjectJail* cage = nullptr;
};

TEST_F(ObjectJailTest, InitShowsTheBossSkinCallingForHelp) {
    auto expected = cage->skeleton->skeleton()->data().FindSkin("3");
    // An assertion that stops the test, as the next line dereferences the skin.
    ASSERT_NE(cage->skeleton->skeleton()->skin(), nullptr);
    // Compares the contents of the skins, so the shown skin may be another object than the one
    // named "3".
    EXPECT_EQ(cage->skeleton->skeleton()->skin()->attachments(), expected->attachments());
    TrackEntry* help = cage->skeleton->animationState()->GetCurrent(0);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->animationName(), "help");
    EXPECT_TRUE(help->loop);
    EXPECT_EQ(cage->tempColor, Color::white());
}

TEST_F(ObjectJailTest, FirstContactBooksTheBossAndStartsOpening) {
    // A copy of the reference, taken while the arrow exists; it turns empty when the arrow is
    // destroyed.
    Ref<GameObject> arrow = cage->arrow;
    ASSERT_TRUE(arrow);
    CameraBounds(CAGE_AT);
    Frames(1);
    EXPECT_EQ(MainModel::match.bossJustGet, 3);
    // Switching the collider off at the first contact keeps the cage from being triggered again.
    EXPECT_FALSE(cage->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(Playing(cage->outterCage), ObjectJail::ANIM_IDLE_OPEN);
    EXPECT_EQ(Playing(cage->innerCage), ObjectJail::ANIM_IDLE_OPEN);
    EXPECT_EQ(Playing(cage->skeleton), "help");
    EXPECT_FALSE(arrow);
}

TEST_F(ObjectJailTest, OpeningPlaysThroughToTheBossFadingIntoBubbles) {
    CameraBounds(CAGE_AT);
    Frames(1);
    Seconds(0.65f);  // both halves have shaken ("idle_open" lasts 0.6 s)
    EXPECT_EQ(Playing(cage->outterCage), ObjectJail::ANIM_OPEN);
    EXPECT_EQ(Playing(cage->innerCage), ObjectJail::ANIM_OPEN);
    EXPECT_EQ(Playing(cage->skeleton), "thanks");
    EXPECT_FALSE(cage->bubble->isPlaying());

    Seconds(1.0f);  // "thanks" lasts 1 s
    // About 1.65 s after contact: 0.6 s of shaking and 1 s of "thanks" are over.
    EXPECT_EQ(Playing(cage->skeleton), "idle");
    Seconds(0.5f);
    // At about 2.15 s the fade is under way, and the bubbles wait until the alpha is exactly 0,
    // which is checked at 2.7 s.
    EXPECT_GT(BossAlpha(), 0.0f);
    EXPECT_LT(BossAlpha(), 1.0f);
    EXPECT_FALSE(cage->bubble->isPlaying());

    Seconds(0.55f);
    EXPECT_EQ(BossAlpha(), 0.0f);
    EXPECT_TRUE(cage->bubble->isPlaying());
}

TEST_F(ObjectJailTest, TheCageOpensOnlyOnce) {
    GameObject& view = CameraBounds(CAGE_AT);
    Frames(1);
    Seconds(3);  // fully open, boss gone
    // Overwrites the booked 3, so that a second booking would show.
    MainModel::match.bossJustGet = -1;
    // Leaves and returns with two frames each, so that a real new contact would take place.
    view.transform().SetPosition(FAR_AWAY);
    Frames(2);
    view.transform().SetPosition(CAGE_AT);
    Frames(2);
    EXPECT_EQ(MainModel::match.bossJustGet, -1);
    EXPECT_EQ(Playing(cage->outterCage), ObjectJail::ANIM_OPEN);
    EXPECT_EQ(Playing(cage->innerCage), ObjectJail::ANIM_OPEN);
}

TEST_F(ObjectJailTest, ACageWithoutArrowOpensAsWell) {
    ObjectJail& plain =
        *Instantiate(game::CageTemplate({.withArrow = false}), FAR_AWAY).GetComponent<ObjectJail>();
    // Boss 5 at another place than the fixture's cage with boss 3, so the booked number tells
    // which cage has opened.
    plain.Init(5);
    CameraBounds(FAR_AWAY);
    Frames(1);
    EXPECT_EQ(MainModel::match.bossJustGet, 5);
    EXPECT_EQ(Playing(plain.outterCage), ObjectJail::ANIM_IDLE_OPEN);
}

}  // namespace
