/*
 * Throws stars at fish and checks whom they kill, how soon, and who is credited. Throw builds each
 * star from its template, names its thrower and pushes it; the tests then step frames so that
 * physics can report contacts, and read IsDead and Killed. Stars start at the origin, on top of a
 * fish started at the default place.
 */
#include "core/object_shuriken.h"

#include <gtest/gtest.h>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/clip_animation.h"
#include "engine/time/time.h"
#include "scenes/prefabs/shuriken_template.h"
#include "support/pickup_fixture.h"

using namespace engine;
using game::Fish;
using game::FishRole;
using game::ObjectShuriken;

namespace {

class ObjectShurikenTest : public test::PickupTest {
protected:
    // A star created at `at` with its thrower set (when given) and, unless told otherwise, pushed as a fish
    // throws it.
    static ObjectShuriken& Throw(Vector3 at, Fish* owner, bool push = true) {
        GameObject& star = Instantiate(game::ShurikenTemplate({}), at);
        auto& shuriken = *star.GetComponent<ObjectShuriken>();
        // Without a thrower the star's collider stays off, so a null owner gives a star that
        // touches nothing.
        if (owner) shuriken.SetFish(*owner);
        if (push) star.GetComponent<Rigidbody2D>()->AddForce({100, 0});
        return shuriken;
    }
    // Behind and above the origin, out of the way of stars that start there and fly right.
    static constexpr Vector3 THROWER_AT{-3000, 2000, 0};
};

TEST_F(ObjectShurikenTest, WhoAStarKills) {
    enum class Victim { Bot, Boss, Player, ShieldedBot };
    struct Case {
        const char* what;
        bool ownerIsPlayer;
        Victim victim;
        bool kills;
    };
    for (Case c : {Case{"player's star, bot", true, Victim::Bot, true},
                   Case{"player's star, boss", true, Victim::Boss, true},
                   Case{"bot's star, boss", false, Victim::Boss, false},
                   Case{"bot's star, player", false, Victim::Player, true},
                   Case{"player's star, shielded bot", true, Victim::ShieldedBot, false}}) {
        SCOPED_TRACE(c.what);
        Fish& owner = Started(c.ownerIsPlayer, THROWER_AT);
        Fish& victim = c.victim == Victim::Player ? StartedPlayer()
                       : c.victim == Victim::Boss ? StartedBot({}, FishRole::Boss)
                                                  : StartedBot();
        // The shield must be up before the star exists, because contact kills within one frame.
        if (c.victim == Victim::ShieldedBot) victim.Immortal(10);
        int killsBefore = owner.Killed();
        ObjectShuriken& star = Throw({0, 0, 0}, &owner);
        Frames(1);  // a star kills in the frame it touches, the player's fish included
        EXPECT_EQ(victim.IsDead(), c.kills);
        EXPECT_EQ(owner.Killed() - killsBefore, c.kills ? 1 : 0);
        // Removing all three keeps a leftover star or body from deciding the next case, which uses
        // the same spot.
        for (GameObject* o : {&owner.gameObject(), &victim.gameObject(), &star.gameObject()}) Destroy(*o);
        Frames(1);
        Time::SetTimeScale(1);  // the player's death slows the game down
    }
}

TEST_F(ObjectShurikenTest, AStarSparesItsThrower) {
    Fish& owner = StartedPlayer();
    // The thrower sits where the star appears, and three frames is two more than a kill needs.
    Throw({0, 0, 0}, &owner);
    Frames(3);
    EXPECT_FALSE(owner.IsDead());
    EXPECT_EQ(owner.Killed(), 0);
}

TEST_F(ObjectShurikenTest, AStarIsHarmlessUntilItsThrowerIsKnown) {
    Fish& owner = StartedPlayer(THROWER_AT);
    Fish& victim = StartedBot();
    // Unpushed, the star stays on the bot, so naming the thrower later is enough to make the hit
    // happen.
    ObjectShuriken& star = Throw({0, 0, 0}, nullptr, false);
    Frames(3);
    EXPECT_FALSE(star.GetComponent<CircleCollider2D>()->enabled());
    EXPECT_FALSE(victim.IsDead());
    EXPECT_TRUE(star.myAnim->IsPlaying("spin"));
    star.SetFish(owner);
    Frames(2);
    EXPECT_TRUE(star.GetComponent<CircleCollider2D>()->enabled());
    EXPECT_TRUE(victim.IsDead());
}

TEST_F(ObjectShurikenTest, AStarFliesOnAfterAKill) {
    Fish& owner = StartedPlayer(THROWER_AT);
    Fish& first = StartedBot();
    Fish& second = StartedBot({500, 0, 0});
    ObjectShuriken& star = Throw({0, 0, 0}, &owner);
    Frames(1);
    ASSERT_TRUE(first.IsDead());
    EXPECT_FALSE(second.IsDead());
    // Measured after the first kill, so the later gain in x shows that the hit did not stop the
    // star.
    float x = star.transform().position().x;
    Frames(20);
    EXPECT_GT(star.transform().position().x, x);
    EXPECT_TRUE(second.IsDead());
    EXPECT_EQ(owner.Killed(), 2);
}

}  // namespace
