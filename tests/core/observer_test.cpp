#include "core/observer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "core/enemy_ai.h"
#include "core/fish.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/time/random.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "support/steering_fixture.h"

using namespace game;
using engine::Vector3;

namespace {

// A standing bot at the origin sensing 600 around it (the template's 6 fish units at base size), and a
// standing fish far outside that circle.
class ObserverTest : public test::SteeringTest {
protected:
    ObserverTest() {
        bot.canSpeedUpRatio = -1;  // decisions never boost, so the bot keeps standing
        Frames(5);  // both fish started, their hit areas built and their first immortality over
    }

    // Brings the fish into the circle (or takes it out) and lets physics report it.
    void Approach(Fish& fish) {
        fish.transform().SetPosition({200, 0});
        Frames(1);
    }
    void Leave(Fish& fish) {
        fish.transform().SetPosition({FAR, 0});
        Frames(1);
    }

    // Seeds the generator so that the next reaction draw succeeds (or fails) for a ratio at its cap of 70.
    static void NextDrawReacts(bool reacts) {
        for (std::uint64_t seed = 1; seed < 1000; ++seed) {
            engine::Random::InitState(seed);
            if ((engine::Random::Range(0, 100) <= 70) != reacts) continue;
            engine::Random::InitState(seed);
            return;
        }
    }

    static constexpr float FAR = 3000;
    EnemyAI& bot = SpawnSteeringBot();
    Fish& prey = SpawnPrey({FAR, 0});
};

struct ReactionCase {
    float base;
    int difficulty;
    int threshold;  // reacts to draws 0..threshold
};

TEST_F(ObserverTest, ReactsToASensedFishExactlyWhenTheDrawIsAtMostTheRatio) {
    // 31 chances in 100 at level 0, 46 at level 5, 71 from level 14 on; a passive bot only on a draw of 0.
    for (const ReactionCase& c :
         std::vector<ReactionCase>{{30, 0, 30}, {30, 5, 45}, {30, 14, 70}, {0, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << c.base << " at level " << c.difficulty);
        bot.UpdateChangeActionRatio(c.base);
        MainModel::difficultLevel = c.difficulty;
        std::set<int> draws;
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            engine::Random::InitState(seed);
            int r = engine::Random::Range(0, 100);  // the draw the observer will make
            engine::Random::InitState(seed);
            Approach(prey);
            ASSERT_EQ(bot.GetTarget() == &prey, r <= c.threshold) << "draw " << r;
            draws.insert(r);
            bot.myTargetFish.reset();
            Leave(prey);
        }
        EXPECT_TRUE(draws.count(c.threshold) && draws.count(c.threshold + 1))
            << "both sides of the line were drawn";
    }
}

TEST_F(ObserverTest, ADeadFishIsAlwaysTakenEvenByAPassiveBot) {
    bot.UpdateChangeActionRatio(0);
    int takenAlive = 0;
    for (bool dead : {false, true}) {
        prey.isDead = dead;
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            engine::Random::InitState(seed);
            Approach(prey);
            if (dead) {
                EXPECT_EQ(bot.GetTarget(), &prey) << "seed " << seed;
            } else if (bot.GetTarget() == &prey) {
                ++takenAlive;
            }
            bot.myTargetFish.reset();
            Leave(prey);
        }
    }
    EXPECT_LT(takenAlive, 10) << "alive, the passive bot hardly reacts";
}

TEST_F(ObserverTest, NeverTargetsAnImmortalFishABossOrItsOwnBody) {
    bot.UpdateChangeActionRatio(100);  // capped at 70
    engine::Transform* ownBody = bot.transform().Find("body/body-collider");
    ASSERT_NE(ownBody, nullptr);
    ownBody->gameObject().SetActive(false);  // its own body lies in its circle: sense it afresh
    Frames(1);
    NextDrawReacts(true);
    ownBody->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(bot.GetTarget(), nullptr) << "its own body";
    prey.isImmotal = true;
    NextDrawReacts(true);
    Approach(prey);
    EXPECT_EQ(bot.GetTarget(), nullptr) << "immortal";
    Leave(prey);
    prey.isImmotal = false;
    Fish& boss = SpawnPrey({FAR, 0}, true);
    Frames(3);
    NextDrawReacts(true);
    Approach(prey);
    ASSERT_EQ(bot.GetTarget(), &prey);
    Vector3 destinationBefore = bot.myDestination;
    Approach(boss);
    EXPECT_EQ(bot.GetTarget(), nullptr) << "a boss is avoided, and the target dropped";
    EXPECT_NE(bot.myDestination, destinationBefore);
    EXPECT_GE(Vector3::Distance(bot.myDestination, Position(boss)),
              Vector3::Distance(Position(bot), Position(boss)));
}

TEST_F(ObserverTest, WhenTheTargetDiesTheBotDrawsANewDestinationAtOnce) {
    bot.UpdateChangeActionRatio(100);
    Fish& bystander = SpawnPrey({-FAR, 0});
    Frames(3);
    NextDrawReacts(true);
    Approach(prey);
    ASSERT_EQ(bot.GetTarget(), &prey);
    Vector3 course = bot.myDestination;
    GameController::FishDead(bystander);
    EXPECT_EQ(bot.GetTarget(), &prey) << "another fish's death changes nothing";
    EXPECT_EQ(bot.myDestination, course);
    GameController::FishDead(prey);
    EXPECT_EQ(bot.GetTarget(), nullptr);
    EXPECT_NE(bot.myDestination, course);
}

TEST_F(ObserverTest, ATargetThatLeftIsGivenUpOneSecondAfterItsLastExit) {
    bot.UpdateChangeActionRatio(100);
    NextDrawReacts(true);
    Approach(prey);
    ASSERT_EQ(bot.GetTarget(), &prey);
    NextDrawReacts(true);
    Leave(prey);
    Frames(29);
    EXPECT_EQ(bot.GetTarget(), &prey) << "still kept half a second after leaving";
    NextDrawReacts(true);
    Approach(prey);
    NextDrawReacts(true);
    Leave(prey);  // leaving again restarts the wait
    Frames(40);
    EXPECT_EQ(bot.GetTarget(), &prey);
    Vector3 course = bot.myDestination;
    Frames(25);
    EXPECT_EQ(bot.GetTarget(), nullptr);
    EXPECT_NE(bot.myDestination, course) << "given up: it wanders";
}

TEST_F(ObserverTest, ATargetThatLeftWithoutAReactionIsKept) {
    bot.UpdateChangeActionRatio(100);
    NextDrawReacts(true);
    Approach(prey);
    ASSERT_EQ(bot.GetTarget(), &prey);
    NextDrawReacts(false);
    Leave(prey);
    Frames(120);
    EXPECT_EQ(bot.GetTarget(), &prey);
}

TEST_F(ObserverTest, TheSensingCircleTakesTheObserversRadius) {
    EnemyAI& other = SpawnSteeringBot({-FAR, -FAR});
    engine::Transform* observer = other.transform().Find("observer");
    ASSERT_NE(observer, nullptr);
    observer->GetComponent<Observer>()->radius = 4;
    Frames(1);
    EXPECT_FLOAT_EQ(observer->GetComponent<engine::CircleCollider2D>()->radius, 4);
}

}  // namespace
