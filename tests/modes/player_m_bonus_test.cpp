/*
 * Checks how the race fish steers, grows and keeps within its height limits. The fixture loads the
 * race but leaves the tap to each test, since the fish neither moves nor eats before it. Steering
 * tests set the stick, let frames run and compare positions, while the growth tests call the
 * eating and sizing methods directly. The tilt is a static calculation and is tested without a
 * scene.
 */
#include "modes/player_m_bonus.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_controller.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/ui/joystick.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"
#include "support/race_fixture.h"

using namespace engine;
using game::GameController;
using game::MainModel;
using game::PlayerMBonus;

namespace {

class PlayerMBonusTest : public test::RaceFixture<test::EngineTest> {
protected:
    PlayerMBonusTest() {
        LoadRace();
        Frames(2);
    }
    void Push(float x, float y) { Fish()->joystick->SetInput(x, y); }
    Vector3 At() { return Fish()->transform().position(); }
};

struct TiltCase {
    float x, y, tilt;
};

class TiltTest : public ::testing::TestWithParam<TiltCase> {};

// Level for a level push, up to 45 degrees either way, the same facing left or right.
TEST_P(TiltTest, TheTiltFollowsThePushWithinFortyFiveDegrees) {
    // The tilt is the angle of the push above level with the sign of x ignored: (1, 0.5) and (-1,
    // 0.5) both give atan(0.5), about 26.565 degrees. A straight push up would be 90 and is cut to
    // 45; no push at all gives 0.
    EXPECT_NEAR(PlayerMBonus::TargetTilt(GetParam().x, GetParam().y), GetParam().tilt, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Pushes, TiltTest,
                         ::testing::Values(TiltCase{1, 0, 0}, TiltCase{0, 0, 0}, TiltCase{0, 1, 45},
                                           TiltCase{0, -1, -45}, TiltCase{1, 1, 45},
                                           TiltCase{1, 0.5f, 26.565f}, TiltCase{-1, 0.5f, 26.565f},
                                           TiltCase{1, -0.3f, -16.699f}));

struct GrowthCase {
    int fishEaten;
    float points;
    int sizeStep;
};

class GrowthTest : public PlayerMBonusTest, public ::testing::WithParamInterface<GrowthCase> {};

// Each fish is worth twice the points of a kill; a tenth of the points is the size added, at most 200.
TEST_P(GrowthTest, FishRewardsGrowTheFishUpToTheCap) {
    const GrowthCase& c = GetParam();
    PlayerMBonus* fish = Fish();
    // Read before the meals, because eating changes the scale and the expected size is this start
    // plus the step.
    const float base = fish->transform().localScale().x;
    for (int i = 0; i < c.fishEaten; ++i) fish->EatFishReward();
    // The cap holds for the size only, not the points: 21 fish give 2100 points, whose tenth is
    // 210, cut to 200, and 25 fish still count 2500.
    EXPECT_FLOAT_EQ(fish->myPoint, c.points);
    EXPECT_FLOAT_EQ(fish->transform().localScale().x, base + static_cast<float>(c.sizeStep));
    EXPECT_FLOAT_EQ(fish->transform().localScale().y, base + static_cast<float>(c.sizeStep));
    // The growth is read from the model only after this call, as the finish is what stores it. The
    // stored value is the size added, without the base scale.
    GameController::ReachFinishLine();
    EXPECT_FLOAT_EQ(MainModel::playerMBonusScale, static_cast<float>(c.sizeStep))
        << "the finish stores the growth for the next match";
}

INSTANTIATE_TEST_SUITE_P(Meals, GrowthTest,
                         ::testing::Values(GrowthCase{0, 0, 0}, GrowthCase{1, 100, 10},
                                           GrowthCase{7, 700, 70}, GrowthCase{21, 2100, 200},
                                           GrowthCase{25, 2500, 200}));

TEST_F(PlayerMBonusTest, GrowingKeepsTheFishFacingAsItWas) {
    PlayerMBonus* fish = Fish();
    Vector3 s = fish->transform().localScale();
    // A negative y scale is the flipped facing. The resize has to change the magnitude of y and
    // keep its sign, or the fish would turn over as it grows.
    fish->transform().SetLocalScale({s.x, -s.y, s.z});
    fish->UpdateSize(30);
    EXPECT_FLOAT_EQ(fish->transform().localScale().x, fish->baseScale + 30);
    EXPECT_FLOAT_EQ(fish->transform().localScale().y, -(fish->baseScale + 30));
}

TEST_F(PlayerMBonusTest, TheFishWaitsForTheTap) {
    const Vector3 start = At();
    Push(0, 1);
    Seconds(1);
    // Compared exactly, without a tolerance: before the tap even a slight drift is a failure,
    // although the stick is pushed.
    EXPECT_EQ(At().x, start.x);
    EXPECT_EQ(At().y, start.y);
    EXPECT_FALSE(Fish()->myCollider->enabled()) << "nothing is eaten before the race";
    Tap();
    Frames(1);
    EXPECT_TRUE(Fish()->myCollider->enabled());
    EXPECT_GT(At().x, start.x);
}

struct LimitCase {
    const char* name;
    float startShare;  // of limitY
    float pushY;
    int climb;  // sign of the height change
};

class HeightLimitTest : public PlayerMBonusTest, public ::testing::WithParamInterface<LimitCase> {};

// The stick sets the climb; at a height limit the climb stops there while the fish still swims forward at
// its full speed.
TEST_P(HeightLimitTest, AHeightLimitStopsTheClimbNotTheTravel) {
    const LimitCase& c = GetParam();
    PlayerMBonus* fish = Fish();
    Tap();
    // The share scales the limit itself, so 1 starts exactly at the top, -1 at the bottom and 0
    // midway.
    fish->transform().SetPosition({0, c.startShare * fish->limitY, 0});
    Push(0, c.pushY);
    // One frame passes before the start is recorded, so the measured stretch begins with the new
    // position and push already in play.
    Frames(1);
    const Vector3 from = At();
    Seconds(0.25f);  // too short to reach the other limit
    const Vector3 to = At();
    const float dy = to.y - from.y;
    // The two comparisons give the sign of the height change: a rise is 1 - 0 = 1, a fall 0 - 1 =
    // -1, and anything within 0.001 counts as 0.
    EXPECT_EQ((dy > 1e-3f) - (dy < -1e-3f), c.climb);
    EXPECT_LE(std::fabs(to.y), fish->limitY + 1e-3f);
    const float travelled = std::hypot(to.x - from.x, dy);
    EXPECT_NEAR(travelled, fish->movementSpeed * 0.25f, fish->movementSpeed * 0.01f) << "full speed";
    // At the steepest tilt of 45 degrees the forward share of the speed is cos 45, about 0.707, so
    // 0.7 is just under the least that can be expected.
    EXPECT_GT(to.x - from.x, fish->movementSpeed * 0.25f * 0.7f) << "always forward";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, HeightLimitTest,
    ::testing::Values(LimitCase{"UpAtTheTop", 1, 1, 0}, LimitCase{"DownAtTheBottom", -1, -1, 0},
                      LimitCase{"DownFromTheTop", 1, -1, -1}, LimitCase{"UpFromTheBottom", -1, 1, 1},
                      LimitCase{"UpInTheMiddle", 0, 1, 1}, LimitCase{"LevelInTheMiddle", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Let go, the stick's last direction is level: the fish turns back to level and swims straight on.
TEST_F(PlayerMBonusTest, AReleasedStickLevelsTheFishOut) {
    Tap();
    Push(1, 1);
    Seconds(0.5f);
    // Makes sure the fish is really tilted first; otherwise the levelling below would pass without
    // any turn. The bound is well under the 45 degrees aimed at, which leaves room for a gradual
    // turn.
    ASSERT_GT(Fish()->transform().localRotation(), 20);
    Push(0, 0);
    Seconds(1);
    EXPECT_NEAR(Fish()->transform().localRotation(), 0, 1e-3);
    // Height is compared only from here on, since the fish may still climb while it is levelling
    // out.
    const float y = At().y;
    Seconds(0.5f);
    EXPECT_NEAR(At().y, y, 1e-3);
}

}  // namespace
