/*
 * Checks how far a fish's magnet reaches and how a caught mana point flies to it. The reach is the
 * radius of the magnet's circle collider: STRONG_RADIUS for 15 seconds after the magnet is enabled
 * with BoosterType::Magnet in MainModel::gotBoost, BASE_RADIUS otherwise. Tests therefore fill
 * gotBoost before they spawn a fish. A point touching the circle gets the magnet as its target and
 * moves toward it from the following frame.
 */
#include "core/magnet.h"

#include <gtest/gtest.h>

#include "core/exp_object.h"
#include "core/game_controller.h"
#include "engine/physics/circle_collider2d.h"
#include "model/main_model.h"
#include "scenes/prefabs/mana_point_template.h"
#include "support/pickup_fixture.h"

using namespace engine;
using game::BoosterType;
using game::ExpObject;
using game::Fish;
using game::Magnet;
using game::MainModel;

namespace {

class MagnetTest : public test::PickupTest {
protected:
    // The speed of 600 returns in the expected positions below, so the two have to change
    // together.
    static ExpObject& ManaPoint(Vector3 at) {
        return *Instantiate(game::ManaPointTemplate({.myValue = 10, .radius = 20, .movementSpeed = 600}), at)
                    .GetComponent<ExpObject>();
    }
    // The pull radius in the magnet's own units (a fish at base size makes them 100 world units).
    static float Radius(const Fish& fish) { return fish.magnet->GetComponent<CircleCollider2D>()->radius; }
};

TEST_F(MagnetTest, WithoutTheBoosterThePullStaysNarrow) {
    Fish& player = StartedPlayer();
    Fish& bot = StartedBot({0, 1500, 0});
    Seconds(20);
    EXPECT_EQ(Radius(player), Magnet::BASE_RADIUS);
    EXPECT_EQ(Radius(bot), Magnet::BASE_RADIUS);
}

TEST_F(MagnetTest, TheBoosterWidensEveryPullForItsFirstFifteenSeconds) {
    // The list is the player's, yet the bot's magnet widens too.
    MainModel::gotBoost = {BoosterType::Shield, BoosterType::Magnet};
    PlayerProfile(1, 1);
    Fish& player = Spawn(Unshielded(game::FishRole::Player));
    Fish& bot = SpawnBot(Identity(1, 1, "bot"), {0, 1500, 0}, 0, Unshielded(game::FishRole::Bot));
    // Checked before the test lets any time pass, so the strong pull has to be there straight
    // after spawning. The later checks at 14.9 s and 15.1 s enclose its end.
    EXPECT_EQ(Radius(player), Magnet::STRONG_RADIUS);
    EXPECT_EQ(Radius(bot), Magnet::STRONG_RADIUS);
    Seconds(14.9f);
    EXPECT_EQ(Radius(player), Magnet::STRONG_RADIUS);
    Seconds(0.2f);
    EXPECT_EQ(Radius(player), Magnet::BASE_RADIUS);
    EXPECT_EQ(Radius(bot), Magnet::BASE_RADIUS);
}

TEST_F(MagnetTest, AMagnetEnabledAgainPullsStronglyAgainForItsWholeLifeTime) {
    MainModel::gotBoost = {BoosterType::Magnet};
    Fish& player = StartedPlayer();
    // Past the 15 s of the first pull, so a strong radius later on can only come from enabling the
    // magnet again.
    Seconds(16);
    player.magnet->SetActive(false);
    player.magnet->SetActive(true);
    MainModel::gotBoost.clear();  // spent meanwhile: the running pull still lasts its time
    Seconds(14.9f);
    EXPECT_EQ(Radius(player), Magnet::STRONG_RADIUS);
    Seconds(0.2f);
    EXPECT_EQ(Radius(player), Magnet::BASE_RADIUS);
}

TEST_F(MagnetTest, ACaughtPointFliesStraightToTheMagnet) {
    Fish& bot = StartedBot();
    ExpObject& point = ManaPoint({0, 190, 0});  // within 2 x 100 (+ its own 20), clear of the body
    Frames(1);
    ASSERT_EQ(point.target.get(), bot.magnet.get());
    Frames(1);
    // Two frames have passed but only one step of 600 * FRAME was made: the first frame just
    // catches the point.
    EXPECT_FLOAT_EQ(point.transform().position().y, 190 - 600 * test::FRAME);
    EXPECT_FLOAT_EQ(point.transform().position().x, 0);
}

TEST_F(MagnetTest, APointOutOfReachIsNotCaught) {
    StartedBot();
    // The reach is 200 plus the point's own 20, so 260 lies 40 units outside.
    ExpObject& point = ManaPoint({0, 260, 0});
    Frames(5);
    EXPECT_FALSE(point.target);
    EXPECT_EQ(point.transform().position(), Vector3(0, 260, 0));
}

TEST_F(MagnetTest, TheCatchSurvivesThePointBeingEatenAndShownElsewhere) {
    Subscriptions manager;
    // Stands in for the manager of eaten points: it moves the point far off and shows it again,
    // leaving its target alone.
    manager.Add(game::GameController::manaPointEatenEvent, [](GameObject& point) {
        point.transform().SetPosition({2000, 0, 0});
        point.SetActive(true);
    });
    Fish& bot = StartedBot();
    ExpObject& point = ManaPoint({0, 190, 0});
    Frames(20);  // caught, pulled in, eaten and shown far away
    ASSERT_EQ(point.target.get(), bot.magnet.get());
    float x = point.transform().position().x;
    // Without being eaten the point would still be near x = 0, so this proves the jump to 2000
    // before the flight back is measured.
    ASSERT_GT(x, 1500);
    Frames(1);
    EXPECT_FLOAT_EQ(point.transform().position().x, x - 600 * test::FRAME);
}

}  // namespace
