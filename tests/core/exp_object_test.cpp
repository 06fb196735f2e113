/*
 * Checks what happens when a fish touches a mana point or a piece of meat: who gains mana and
 * points, which sound plays, and whether the object is hidden or destroyed. The fixture records
 * the mana points reported as eaten, while the tests place a pickup on or near a started fish and
 * let frames run so that physics finds the contact. Meat can be eaten only while its collider is
 * on, which the tests switch on by hand in place of a landing.
 */
#include "core/exp_object.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_controller.h"
#include "core/mana.h"
#include "core/meat.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_animation.h"
#include "scenes/prefabs/mana_point_template.h"
#include "scenes/prefabs/meat_template.h"
#include "support/pickup_fixture.h"

using namespace engine;
using game::ExpObject;
using game::Fish;
using game::GameConstant;
using game::GameController;

namespace {

class ExpObjectTest : public test::PickupTest {
protected:
    ExpObjectTest() {
        // The handler captures this, so its subscription is kept in a member of the fixture and
        // not in a local of the constructor.
        subscriptions.Add(GameController::manaPointEatenEvent,
                          [this](GameObject& point) { eaten.push_back(point); });
    }

    // A started fish with little mana left, so that gains show.
    Fish& HungryFish(bool isPlayer, Vector3 at = {}) {
        Fish& fish = Started(isPlayer, at);
        fish.myMana->currentMana = 10;
        return fish;
    }
    static ExpObject& ManaPoint(Vector3 at, int value = 15) {
        return *Instantiate(game::ManaPointTemplate({.myValue = value, .radius = 20}), at)
                    .GetComponent<ExpObject>();
    }
    // A piece of meat that has landed (its collider on).
    static ExpObject& LandedMeat(Vector3 at, int value = 15) {
        GameObject& piece = Instantiate(game::MeatTemplate({.myValue = value}), at);
        piece.GetComponent<BoxCollider2D>()->SetEnabled(true);
        return *piece.GetComponent<ExpObject>();
    }

    Subscriptions subscriptions;
    // A Ref tests false once its object is destroyed, so an entry may outlast the object it names.
    std::vector<Ref<GameObject>> eaten;
};

TEST_F(ExpObjectTest, AnyFishEatsTheSameValue) {
    struct Case {
        bool isPlayer;
        bool meat;
        int points;      // gained
        size_t sounds;   // "ingame_collect_item" started
        size_t reports;  // mana points handed back to the match manager
    };
    // All four cases raise the mana from 10 to 25. Only meat also scores points, only the player's
    // meat makes a sound, and only mana points are reported.
    for (Case c : {Case{true, false, 0, 0, 1}, Case{false, false, 0, 0, 1}, Case{true, true, 15, 1, 0},
                   Case{false, true, 15, 0, 0}}) {
        SCOPED_TRACE(::testing::Message()
                     << (c.isPlayer ? "player" : "bot") << (c.meat ? " meat" : " point"));
        eaten.clear();
        // Sounds add up over the cases, so the check below uses the difference.
        size_t soundsBefore = SoundsNamed(GameConstant::AUDIO_INGAME_COLLECT_ITEM);
        Fish& fish = HungryFish(c.isPlayer);
        ExpObject& pickup = c.meat ? LandedMeat({0, 0, 0}) : ManaPoint({0, 0, 0});
        // Taken before the frame runs: eaten meat is destroyed in it, and the pickup reference
        // must not be used after that.
        Ref<GameObject> object = pickup.gameObject();
        Frames(1);
        EXPECT_FLOAT_EQ(fish.myMana->currentMana, 25);
        EXPECT_EQ(fish.GetPoint(), c.points);
        // Eaten meat is gone for good; a mana point waits, switched off, to be shown again.
        if (c.meat) {
            EXPECT_FALSE(object);
        } else {
            ASSERT_TRUE(object);
            EXPECT_FALSE(object->activeSelf());
        }
        EXPECT_EQ(SoundsNamed(GameConstant::AUDIO_INGAME_COLLECT_ITEM) - soundsBefore, c.sounds);
        ASSERT_EQ(eaten.size(), c.reports);
        if (c.reports) {
            EXPECT_EQ(eaten[0].get(), object.get());
        }
        Destroy(fish.gameObject());
        Frames(1);
    }
}

TEST_F(ExpObjectTest, ManaGainsFollowTheFishsRatio) {
    Fish& fish = HungryFish(false);
    // The ratio multiplies the gain, not the pool: 10 + 15 * 2 = 40.
    fish.earnManaRatio = 2;
    ManaPoint({0, 0, 0}, 15);
    Frames(1);
    EXPECT_FLOAT_EQ(fish.myMana->currentMana, 40);
}

TEST_F(ExpObjectTest, ADeadFishEatsNothing) {
    Fish& fish = HungryFish(false);
    fish.Dead();
    ExpObject& point = ManaPoint({0, 0, 0});
    ExpObject& meat = LandedMeat({0, 0, 0});
    // Death has switched the body off, so these frames alone would prove little. The second pass,
    // with body and art shown again, leaves being dead as the reason for not eating.
    Frames(2);
    // Also while its body is still shown.
    fish.bodyBoundingBox->gameObject().SetActive(true);
    fish.myBodySkeleton->gameObject().SetActive(true);
    Frames(2);
    EXPECT_TRUE(point.gameObject().activeSelf());
    EXPECT_TRUE(meat.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fish.myMana->currentMana, 10);
    EXPECT_EQ(fish.GetPoint(), 0);
    EXPECT_TRUE(eaten.empty());
}

TEST_F(ExpObjectTest, AMagnetsCatchIsEatenOnlyWhenItReachesTheBody) {
    Fish& fish = HungryFish(false);
    // The first frame only makes the magnet the point's target. The mana comes ten frames later,
    // when the point has been drawn down to the body.
    ExpObject& point = ManaPoint({0, 180, 0});  // inside the pull, above the body
    Frames(1);
    EXPECT_EQ(point.target.get(), fish.magnet.get());
    EXPECT_TRUE(point.gameObject().activeSelf());
    EXPECT_TRUE(eaten.empty());
    Frames(10);
    EXPECT_FALSE(point.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fish.myMana->currentMana, 25);
}

TEST_F(ExpObjectTest, FlyingMeatCannotBeEatenUntilItHasLanded) {
    Fish& fish = StartedBot();
    GameObject& piece = Instantiate(game::MeatTemplate({.myValue = 15}), {0, 0, 0});
    Ref<GameObject> meat = piece;
    Frames(2);
    EXPECT_TRUE(piece.activeSelf());
    // Stands for the landing. The piece has lain on the fish for two frames, so the collider is
    // all that kept it from being eaten.
    piece.GetComponent<BoxCollider2D>()->SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(meat);  // eaten, and gone
    EXPECT_EQ(fish.GetPoint(), 15);
}

// The match manager shows an eaten point again elsewhere while it hears of it; the point must stay shown.
TEST_F(ExpObjectTest, AManaPointShownAgainWhileReportedStaysInPlay) {
    Subscriptions manager;
    // Runs while the point is still reporting itself. If the point switched itself off after
    // raising the event, it would undo this SetActive(true) and vanish from play.
    manager.Add(GameController::manaPointEatenEvent, [](GameObject& point) {
        point.transform().SetPosition({3000, 0, 0});
        point.SetActive(true);
    });
    StartedBot();
    ExpObject& point = ManaPoint({0, 0, 0});
    Frames(1);
    // Exactly one report: the new place is far from the fish, so the point is not eaten a second
    // time.
    ASSERT_EQ(eaten.size(), 1u);
    EXPECT_TRUE(point.gameObject().activeSelf());
    EXPECT_EQ(point.transform().position(), Vector3(3000, 0, 0));
}

TEST_F(ExpObjectTest, MeatWearsOneOfItsLooksAtRandom) {
    std::vector<std::string> names{"test_meat_a", "test_meat_b", "test_meat_c"};
    for (const std::string& name : names) Resources::RegisterSprite("", Sprite{.name = name});
    std::set<std::string> worn;
    for (int i = 0; i < 12; ++i) {
        // Spawned with no fish about, so nothing eats the piece before its look is read.
        GameObject& piece = Instantiate(game::MeatTemplate({.spriteNames = names}), {0, 2000, 0});
        Frames(1);
        // The sprite sits on the piece's first child, not on the piece itself, so this depends on
        // the template's child order.
        const SpriteRef& look = piece.transform().GetChild(0).GetComponent<SpriteRenderer>()->sprite;
        ASSERT_TRUE(look);
        worn.insert(look->name);
    }
    // Compared as sets, so order and repeats do not matter, but the twelve pieces must show all
    // three looks and no other.
    EXPECT_EQ(worn, std::set<std::string>(names.begin(), names.end()));
}

}  // namespace
