/*
 * Changes the mana pools of the player and of bots, directly through their methods and indirectly
 * by boosting over simulated time. UpdateMana lowers only the player's pool, and only that pool's
 * changes are announced through updateManaEvent, as a fraction of the maximum. The fixture records
 * these fractions, and Pool hands each test a started fish with a chosen amount and an empty
 * record.
 */
#include "core/mana.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/fish.h"
#include "core/game_controller.h"
#include "engine/render/particle_system.h"
#include "support/arena_fixture.h"

using namespace engine;
using namespace game;

namespace {

class ManaTest : public test::ArenaTest {
protected:
    ManaTest() {
        listening.Add(GameController::updateManaEvent,
                      [this](float fraction) { announced.push_back(fraction); });
    }
    // The pool of a started fish of `role`, holding `amount` of 100.
    Mana& Pool(FishRole role, float amount) {
        // The player's identity comes from the profile, so it is set before Spawn; a bot gets its
        // identity as an argument.
        if (role == FishRole::Player) PlayerProfile(1, 1);
        Fish& fish = role == FishRole::Player ? Spawn(Values(role)) : SpawnBot(Identity(1, 1, "bot"));
        Frames(1);
        Mana& pool = *fish.myMana;
        // Written after the fish's first frame, so that starting it can't replace the amount. This
        // bypasses UpdateMana, hence exhausted is set by hand to match.
        pool.currentMana = amount;
        pool.exhausted = amount <= 0;
        announced.clear();
        return pool;
    }

    Subscriptions listening;
    std::vector<float> announced;
};

TEST_F(ManaTest, ChangesAreClampedOnlyThePlayersPoolDrainsAndOnlyItIsAnnounced) {
    struct Case {
        const char* name;
        FishRole role;
        float amount;
        float change;
        float left;
        bool exhausted;
        std::vector<float> announced;
    };
    // Worked rows: 3 - 5 stops at 0 and announces 0; 80 + 50 stops at 100 and announces 1; 0 + 25
    // announces 25 / 100 = 0.25 and clears exhausted.
    const Case cases[] = {
        {"a bot's pool ignores decreases", FishRole::Bot, 100, -5, 100, false, {}},
        {"a bot's pool refills silently", FishRole::Bot, 40, 30, 70, false, {}},
        {"the player's pool empties", FishRole::Player, 3, -5, 0, true, {0}},
        {"the player's pool is capped", FishRole::Player, 80, 50, 100, false, {1}},
        {"a refill ends exhaustion", FishRole::Player, 0, 25, 25, false, {0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mana& pool = Pool(c.role, c.amount);
        pool.UpdateMana(c.change);
        EXPECT_FLOAT_EQ(pool.GetCurrentMana(), c.left);
        EXPECT_EQ(pool.exhausted, c.exhausted);
        EXPECT_EQ(announced, c.announced);
        // The pool sits on the fish itself, so this removes the whole fish before the next case
        // spawns one.
        Destroy(pool.gameObject());
        Frames(1);
    }
}

TEST_F(ManaTest, ABetterPoolIsFilledToItsNewSizeAndARefillIsAnnouncedForThePlayerOnly) {
    Mana& pool = Pool(FishRole::Player, 30);
    pool.ImproveMaxMana(20);
    EXPECT_FLOAT_EQ(pool.maxMana, 120);
    EXPECT_FLOAT_EQ(pool.GetCurrentMana(), 120);
    EXPECT_FLOAT_EQ(pool.GetFraction(), 1);
    pool.currentMana = 10;
    pool.RefillMana();
    EXPECT_FLOAT_EQ(pool.GetCurrentMana(), 120);
    // One entry for two fillings: RefillMana announces, ImproveMaxMana fills 30 up to 120
    // silently.
    EXPECT_EQ(announced, std::vector<float>{1});

    Mana& bots = Pool(FishRole::Bot, 10);
    bots.RefillMana();
    EXPECT_FLOAT_EQ(bots.GetCurrentMana(), 100);
    EXPECT_TRUE(announced.empty());
}

TEST_F(ManaTest, TheInfiniteManaBoosterKeepsThePlayersBarFullForFifteenSeconds) {
    // Set before the fish is spawned, like the other boosters.
    MainModel::gotBoost = {BoosterType::InfinityMana};
    Mana& pool = Pool(FishRole::Player, 100);
    GameController::Slide(1000);
    Seconds(14.9f);
    EXPECT_FLOAT_EQ(pool.GetCurrentMana(), 100);
    // Runs to 15.4 s, which leaves the continuing boost some time to drain the pool.
    Seconds(0.5f);
    EXPECT_LT(pool.GetCurrentMana(), 100);
}

TEST_F(ManaTest, BoostingWithAnEmptyPoolEndsInTheNextFrame) {
    Mana& pool = Pool(FishRole::Player, 0);
    Fish& fish = *pool.GetComponent<Fish>();
    GameController::Slide(1000);
    // The boost starts at once even with no mana, adding 1000 to the base speed; the pool is only
    // looked at in the next frame, which takes the speed and the effect back.
    EXPECT_FLOAT_EQ(fish.movementSpeed, fish.baseMovementSpeed + 1000);
    EXPECT_TRUE(fish.mySpeedUpEff->isPlaying());
    Frames(1);
    EXPECT_FLOAT_EQ(fish.movementSpeed, fish.baseMovementSpeed);
    EXPECT_FALSE(fish.mySpeedUpEff->isPlaying());
}

}  // namespace
