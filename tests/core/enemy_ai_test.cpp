/*
 * Checks how a bot steers: picking a destination, turning and swimming towards it, boosting by
 * chance and fleeing a boss. Apart from the ratio test, each test spawns a bot, runs one frame to
 * start it, then overwrites its position, target or flags before calling a decision method or
 * advancing frames. The decision methods set the target, the destination and a turning flag; the
 * frames after them carry out the movement. Expected positions and angles therefore depend on
 * exact frame counts at 60 frames per second.
 */
#include "core/enemy_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/fish.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/random.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "support/steering_fixture.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;

namespace {

class EnemyAITest : public test::SteeringTest {
protected:
    // The borders themselves count as inside, while z must be exactly 0, so a destination lifted
    // off the plane of play fails too.
    static bool InsideArena(Vector3 p) {
        return std::fabs(p.x) <= GameConstant::X_BORDER && std::fabs(p.y) <= GameConstant::Y_BORDER &&
               p.z == 0;
    }
};

struct RatioCase {
    float base;
    int difficulty;
    float ratio;
};

TEST_F(EnemyAITest, ChangeActionRatioGrowsTenPercentPerDifficultyLevelUpToSeventy) {
    EnemyAI& ai = SpawnSteeringBot();
    // The expected value is base * (1 + level / 10), cut at 70: base 30 gives 69 at level 13,
    // while level 14 would give 72 and is held at 70. A base of 0 stays 0 at any level.
    for (const RatioCase& c : std::vector<RatioCase>{
             {30, 0, 30}, {30, 5, 45}, {30, 13, 69}, {30, 14, 70}, {30, 40, 70}, {0, 10, 0}, {50, 3, 65}}) {
        SCOPED_TRACE(testing::Message() << c.base << " at level " << c.difficulty);
        ai.UpdateChangeActionRatio(c.base);
        // Set after the base on purpose: the getter has to use the level of the moment, not one
        // remembered by UpdateChangeActionRatio.
        MainModel::difficultLevel = c.difficulty;
        EXPECT_FLOAT_EQ(ai.GetChangeActionRatio(), c.ratio);
    }
}

TEST_F(EnemyAITest, WanderPicksADestinationInTheArenaFartherThanAThousandAndDropsTheTarget) {
    EnemyAI& ai = SpawnSteeringBot({6700, 3300});
    Fish& other = SpawnPrey({3000, 3000});
    Frames(1);
    // Starts near two opposite corners, in the centre and near the upper wall, where much of the
    // surrounding circle lies outside the arena.
    for (Vector3 at : {Vector3(6700, 3300), Vector3(0, 0), Vector3(-6800, -3400), Vector3(-200, 3000)}) {
        ai.transform().SetPosition(at);
        for (int draw = 0; draw < 200; ++draw) {
            // Set again before each draw, so a null target afterwards is the work of this very
            // call.
            ai.myTargetFish = &other;
            ai.Wander();
            ASSERT_TRUE(InsideArena(ai.myDestination));
            ASSERT_GT(Vector3::Distance(ai.myDestination, at), 1000);
            ASSERT_EQ(ai.GetTarget(), nullptr);
            ASSERT_TRUE(ai.hasUpdateFacing);
        }
    }
}

TEST_F(EnemyAITest, SwimsStraightToItsDestinationWithoutOvershootThenWandersOn) {
    EnemyAI& ai = SpawnSteeringBot({}, 600);
    Frames(1);
    ai.transform().SetPosition({0, 0});
    const Vector3 target{303, -404};  // 505 away: 50.5 frames at 600 per second
    ai.AvoidBoss(target);
    // At 10 units a frame this covers 250 of the 505 units, which puts the bot at about (150,
    // -200).
    Frames(25);
    Vector3 half = Position(ai);
    EXPECT_NEAR(half.x, 150, 0.5);
    EXPECT_NEAR(half.y, -200, 0.5);
    int frames = 25;
    // A changed destination marks the arrival; the limit of 60 ends the loop if the bot does not
    // get there. Fifty full steps leave 5 units, so the 51st frame is a shortened step that ends
    // exactly on the target.
    for (; frames < 60 && ai.myDestination == target; ++frames) Frames(1);
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(Position(ai), target) << "no overshoot";
    EXPECT_GT(Vector3::Distance(ai.myDestination, target), 1000) << "arrived: a new destination";
}

TEST_F(EnemyAITest, BotsReachTheArenaFloor) {
    EnemyAI& ai = SpawnSteeringBot({0, -3000}, 800);
    Frames(1);
    ai.AvoidBoss({0, -3400});
    float lowest = 0;
    // The 400 units take 30 frames at 800 per second. The bot wanders on afterwards, so the lowest
    // point is tracked instead of the last position.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        lowest = std::min(lowest, Position(ai).y);
    }
    EXPECT_FLOAT_EQ(lowest, -3400) << "bots swim below the player's floor of -2850";
}

struct FacingCase {
    const char* name;
    Vector3 destination;
    int frames;
    float rotation;
    bool stillTurning;
    float scaleY;
};

TEST_F(EnemyAITest, TurnsAtSevenHundredDegreesPerSecondUntilItFacesTheDestination) {
    // One frame turns 700 / 60 = 11.67 degrees, so 90 degrees are reached in the 8th frame and
    // -135 in the 12th; the long way round, 225 degrees, would take 20. The left case shows that
    // the flip follows the destination's side: y is already negative at only 35 degrees.
    for (const FacingCase& c :
         std::vector<FacingCase>{{"up, first frame", {0, 3000}, 1, 700.0f / 60, true, 100},
                                 {"up, reached", {0, 3000}, 8, 90, false, 100},
                                 {"left, flipped", {-5000, 0}, 3, 35, true, -100},
                                 {"down-left, short way", {-3000, -3000}, 12, -135, false, -100}}) {
        SCOPED_TRACE(c.name);
        EnemyAI& ai = SpawnSteeringBot();
        Frames(1);
        ai.transform().SetRotation(0);
        ai.AvoidBoss(c.destination);
        Frames(c.frames);
        EXPECT_NEAR(ai.transform().rotation(), c.rotation, 0.01);
        EXPECT_EQ(ai.hasUpdateFacing, c.stillTurning);
        EXPECT_FLOAT_EQ(ai.transform().localScale().y, c.scaleY);
        engine::Destroy(ai.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyAITest, ADecisionKeepsTheCourseAndSetsTheBoostByChance) {
    struct Case {
        float canSpeedUpRatio;
        float speed;
    };
    // Ratios at and beyond the ends of a percentage take the luck out of the draw. The boost adds
    // 800 to the base speed of 600.
    for (const Case& c : std::vector<Case>{{100, 1400}, {-1, 600}}) {
        SCOPED_TRACE(c.canSpeedUpRatio);
        EnemyAI& ai = SpawnSteeringBot({}, 600);
        Fish& prey = SpawnPrey({3000, 3000});
        Frames(1);
        ai.canSpeedUpRatio = c.canSpeedUpRatio;
        Vector3 course = ai.myDestination;
        ai.ChaseDecision(&prey);
        EXPECT_EQ(ai.GetTarget(), &prey);
        EXPECT_EQ(ai.myDestination, course) << "a target never changes the course";
        EXPECT_FLOAT_EQ(ai.myFish->movementSpeed, c.speed);
        ai.ChaseDecision(nullptr);
        EXPECT_EQ(ai.GetTarget(), nullptr);
        EXPECT_NE(ai.myDestination, course) << "no target: wander";
        engine::Destroy(ai.gameObject());
        engine::Destroy(prey.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyAITest, AwayFromTheBossTheDestinationStaysInTheArena) {
    EnemyAI& ai = SpawnSteeringBot();
    Frames(1);
    int cornered = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        // A seed of its own for each round makes a failure repeatable from the number in the
        // trace.
        engine::Random::InitState(seed);
        // Bots anywhere, a quarter of them pressed against a wall or into a corner, the boss close by.
        Vector3 bot{engine::Random::Range(-6800.0f, 6800.0f), engine::Random::Range(-3400.0f, 3400.0f)};
        // Seed 4 goes to the left wall and seed 8 to the right one; multiples of 12 also touch the
        // upper wall, so seed 12 sits in the upper left corner and seed 24 in the upper right.
        if (seed % 4 == 0) bot.x = seed % 8 == 0 ? 6800 : -6800;
        if (seed % 12 == 0) bot.y = 3400;
        Vector2 offset = engine::Random::insideUnitCircle() * 1500;
        Vector3 boss = bot + Vector3(offset);
        ai.transform().SetPosition(bot);
        Vector3 destination = ai.DestinationAwayFrom(boss);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ASSERT_TRUE(InsideArena(destination));
        // The dot product grows with the boss's distance, so its tolerance does too: the flight
        // may lead at most 0.01 units towards the boss.
        Vector2 flight = (destination - bot).xy();
        ASSERT_LE(Vector2::Dot(flight, offset), 1e-2f * offset.magnitude()) << "not toward the boss";
        ASSERT_GE(Vector3::Distance(destination, boss) + 1e-2f, offset.magnitude()) << "not nearer the boss";
        ASSERT_LE(flight.magnitude(), offset.magnitude() + 1e-2f) << "about as far as the boss is";
        // In a corner the walls can leave no way out, so a flight of almost nothing is counted,
        // not failed; fewer than 5 percent of the rounds may end like that.
        if (flight.magnitude() < 1) ++cornered;
    }
    EXPECT_LT(cornered, 20) << "nearly always a real flight";
}

TEST_F(EnemyAITest, AvoidingABossDropsTheTargetAndSwimsToTheNewDestination) {
    EnemyAI& ai = SpawnSteeringBot({}, 600);
    Fish& prey = SpawnPrey({3000, 3000});
    Frames(1);
    ai.ChaseDecision(&prey);
    // Cleared first, so that only AvoidBoss can account for the flag being set at the end.
    ai.hasUpdateFacing = false;
    ai.AvoidBoss({100, 100});
    EXPECT_EQ(ai.GetTarget(), nullptr);
    EXPECT_EQ(ai.myDestination, Vector3(100, 100));
    EXPECT_TRUE(ai.hasUpdateFacing);
}

TEST_F(EnemyAITest, KeepsItsOwnFishScaleOnly) {
    EnemyAI& ai = SpawnSteeringBot();
    Fish& other = SpawnPrey({3000, 3000});
    Frames(1);
    // The scale of another fish is announced first and has to be ignored. The bot's own (3, 4)
    // then becomes (3, -4), because swimming left mirrors y.
    GameController::UpdateFishScale(other, {9, 9});
    GameController::UpdateFishScale(*ai.myFish, {3, 4});
    ai.AvoidBoss(Position(ai) + Vector3(-2000, 0));
    Frames(1);
    EXPECT_EQ(ai.transform().localScale(), Vector3(3, -4, 1));
}

TEST_F(EnemyAITest, ADeadBotStandsStill) {
    EnemyAI& ai = SpawnSteeringBot({}, 600);
    Frames(1);
    // Setting the flag directly, without Dead(), leaves out the death effect and the respawn, so
    // the flag alone has to stop the steering.
    ai.myFish->isDead = true;
    Vector3 before = Position(ai);
    float rotation = ai.transform().rotation();
    Frames(30);
    EXPECT_EQ(Position(ai), before);
    EXPECT_EQ(ai.transform().rotation(), rotation);
}

}  // namespace
