/*
 * Attaches boosters to started fish and checks what each one changes, when it does so and who is
 * told. The fixture replaces the boost table with known rows and records the kill counts announced
 * through GameController. Tests go through BoostedFish, which prepares the fish, attaches the
 * booster by name and runs one frame so that it starts. The booster reads its value from the table
 * at that start, so rows have to be set beforehand.
 */
#include "core/booster.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/booster_factory.h"
#include "core/game_controller.h"
#include "core/mana.h"
#include "core/move_fast.h"
#include "model/main_model.h"
#include "support/pickup_fixture.h"

using namespace engine;
using game::BoostType;
using game::Fish;
using game::MainModel;

namespace {

// Boost rows of the content's shape (type, description, value, booster template name), one per boost.
class BoostEffectTest : public test::PickupTest {
protected:
    BoostEffectTest() {
        MainModel::boosterInforConfig.boosters = {
            {BoostType::None, "", 0, ""},
            {BoostType::MoveFast, "", 200, "MoveFast"},
            {BoostType::InfinityMana, "", 0, "UnlimitMana"},
            {BoostType::EatMoreMana, "", 2, "EatMoreMana"},
            {BoostType::BonusKill, "", 3.7f, "BonusKill"},
            {BoostType::ShieldTime, "", 2, "ShieldTime"},
            {BoostType::BonusShield, "", 0, "BonusShield"},
            {BoostType::MoreBaseMana, "", 50, "MoreBaseMana"},
            {BoostType::Shuriken, "", 0, "Shuriken"},
            {BoostType::FreeRevive, "", 1, "FreeRevive"},
        };
        // Keeps each announced count in order, so a test can tell a missing announcement from a
        // wrong or repeated one.
        subscriptions.Add(game::GameController::updatePlayerKillEvent,
                          [this](int kills) { announced.push_back(kills); });
    }
    // Gives boost row `type` the value `value`.
    static void SetRow(BoostType type, float value) {
        for (game::Infor& row : MainModel::boosterInforConfig.boosters)
            if (row.boosterType == type) row.boosterValue = value;
    }
    // A started fish with the booster `name` attached and started.
    Fish& BoostedFish(
        const std::string& name, bool isPlayer = false,
        const std::function<void(Fish&)>& before = [](Fish&) {}) {
        Fish& fish = Started(isPlayer);
        // The order matters: starting values are set before the booster can read them, and
        // announcements made while the fish was being set up are dropped, leaving those the
        // booster causes.
        before(fish);
        announced.clear();
        EXPECT_NE(game::BoosterFactory::Attach(name, fish.gameObject()), nullptr) << name;
        Frames(1);
        return fish;
    }

    Subscriptions subscriptions;
    std::vector<int> announced;
};

// Starting values differ from the expected ones, so a booster that does nothing fails: speed goes
// from 1000 to 1000 + 200 = 1200, mana use from 20 to 0, and shield time from 3 to 3 + 2 = 5.
TEST_F(BoostEffectTest, EachBoostChangesItsFishOnceWhenItStarts) {
    struct Case {
        std::string name;
        std::function<void(Fish&)> check;
    };
    const std::vector<Case> cases{
        {"MoveFast",
         [](Fish& f) {
             EXPECT_FLOAT_EQ(f.BaseMovementSpeed(), 1200);
             EXPECT_FLOAT_EQ(f.movementSpeed, 1200);
         }},
        {"UnlimitMana", [](Fish& f) { EXPECT_FLOAT_EQ(f.reduceManaSpeed, 0); }},
        {"EatMoreMana", [](Fish& f) { EXPECT_FLOAT_EQ(f.earnManaRatio, 2); }},
        {"BonusKill", [](Fish& f) { EXPECT_EQ(f.Killed(), 3); }},
        {"ShieldTime", [](Fish& f) { EXPECT_FLOAT_EQ(f.immortalTime, 5); }},
        {"BonusShield", [](Fish& f) { EXPECT_TRUE(f.bonusShield); }},
        {"MoreBaseMana",
         [](Fish& f) {
             // Mana was set to 30 beforehand, so reaching 150 shows that the boost fills the bar
             // as well as raising its maximum.
             game::Mana* mana = f.myMana.get();
             EXPECT_FLOAT_EQ(mana->maxMana, 150);
             EXPECT_FLOAT_EQ(mana->currentMana, 150);
         }},
        {"Shuriken", [](Fish& f) { EXPECT_TRUE(f.hasShuriken); }},
        {"FreeRevive", [](Fish& f) { EXPECT_EQ(f.live, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fish& fish = BoostedFish(c.name, false, [](Fish& f) {
            f.SetBaseMovementSpeed(1000);
            f.movementSpeed = 1000;
            f.reduceManaSpeed = 20;
            f.immortalTime = 3;
            f.myMana->currentMana = 30;
        });
        c.check(fish);
        // Each case gets a fish of its own; the frame that follows lets the destruction take
        // effect before the next one is made.
        Destroy(fish.gameObject());
        Frames(1);
    }
}

TEST_F(BoostEffectTest, AFishAlreadyBoostingKeepsItsHigherSpeed) {
    Fish& fish = BoostedFish("MoveFast", false, [](Fish& f) {
        f.SetBaseMovementSpeed(1000);
        f.movementSpeed = 2000;
    });
    // The base speed still rises by 200, but the current speed of 2000 is above the new base and
    // must not drop to 1200.
    EXPECT_FLOAT_EQ(fish.BaseMovementSpeed(), 1200);
    EXPECT_FLOAT_EQ(fish.movementSpeed, 2000);
}

TEST_F(BoostEffectTest, BonusKillsAreAnnouncedForThePlayerOnly) {
    BoostedFish("BonusKill", true);
    EXPECT_EQ(announced, std::vector<int>{3});
    // BoostedFish clears the list before attaching, so the player's 3 is gone and an empty list
    // means the bot announced nothing.
    BoostedFish("BonusKill", false);
    EXPECT_EQ(announced, std::vector<int>{});
}

TEST_F(BoostEffectTest, AFreeReviveBringsThePlayerBackOnceBeforeTheReviveOffer) {
    int offers = 0;
    subscriptions.Add(game::GameController::playerDeadEvent, [&offers] { ++offers; });
    Fish& fish = BoostedFish("FreeRevive", true);
    // The first death uses up the one free life: the fish is still dead when the slow motion ends,
    // comes back after the respawn delay, and no offer is made.
    fish.Dead();
    Seconds(2.1f);  // the slow-motion after a death lasts 2 s of real time, then the respawn delay runs
    EXPECT_TRUE(fish.IsDead());
    Seconds(fish.delaySpawnTime + 0.1f);
    EXPECT_FALSE(fish.IsDead());
    EXPECT_EQ(offers, 0);

    // With no life left, the second death raises the offer after the slow motion, and waiting out
    // the respawn delay no longer revives the fish.
    fish.Dead();
    Seconds(2.1f);
    EXPECT_EQ(offers, 1);
    Seconds(fish.delaySpawnTime + 0.1f);
    EXPECT_TRUE(fish.IsDead());
}

TEST_F(BoostEffectTest, ValuesAreReadOnceWhenTheBoostStarts) {
    Fish& fish = BoostedFish("MoveFast", false, [](Fish& f) { f.SetBaseMovementSpeed(1000); });
    // Changed after the start, so a booster that read its row again in the next frames would move
    // the speed away from 1200.
    SetRow(BoostType::MoveFast, 900);
    Frames(10);
    EXPECT_FLOAT_EQ(fish.BaseMovementSpeed(), 1200);
}

}  // namespace
