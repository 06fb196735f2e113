/*
 * Lets the pilot play a whole race without a window, and checks its steering on its own. The race
 * test counts game events while frames run and stops once the arena is built; the steering tests
 * call PushToward directly with pairs of heights.
 */
#include "sim/race_pilot.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"
#include "support/race_fixture.h"

using namespace engine;
using game::GameController;
using game::RacePilot;

namespace {

using RacePilotTest = test::RaceFixture<test::EngineTest>;

// Headless, from the race's start: the pilot taps play, eats its way along and crosses the finish line,
// and the race leads on to the arena.
TEST_F(RacePilotTest, ThePilotFinishesARace) {
    LoadRace();
    RacePilot* pilot = RacePilot::AttachTo(scene());
    ASSERT_NE(pilot, nullptr);
    int eaten = 0, finished = 0;
    // Declared after the counters its callbacks write to, so it is destroyed before them.
    Subscriptions subscriptions;
    subscriptions.Add(GameController::getMinigameStartLevelRewardEvent, [&] { ++eaten; });
    subscriptions.Add(GameController::reachFinishLineEvent, [&] { ++finished; });
    // 40 seconds at 60 frames each: a pilot that gets stuck fails the checks below instead of
    // looping for ever.
    constexpr int RACE_FRAMES = 40 * 60;
    for (int frame = 0; frame < RACE_FRAMES && arenaBuilds == 0; ++frame) Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(arenaBuilds, 1) << "the race ends in the arena";
    EXPECT_GE(eaten, 6) << "the pilot steers for the rewards";
    EXPECT_GT(game::MainModel::playerMBonusScale, 0) << "and grows on the fish it eats";
}

// With no race loaded, AttachTo answers null, so a caller has to check the pointer before using
// it.
TEST_F(RacePilotTest, ASceneWithoutARaceGetsNoPilot) { EXPECT_EQ(RacePilot::AttachTo(scene()), nullptr); }

struct PushCase {
    float fishY, targetY, push;
};

class PushTest : public test::EngineTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, ThePushClimbsOrDivesTowardTheTarget) {
    // The component is added by hand because AttachTo gives no pilot in a scene without a race.
    RacePilot& pilot = scene().CreateGameObject("pilot").AddComponent<RacePilot>();
    EXPECT_FLOAT_EQ(pilot.PushToward(GetParam().fishY, GetParam().targetY), GetParam().push);
}

// The push has the sign of targetY - fishY: a gap of 90 gives half a push, while the gaps of -600
// and 800 give a full -1 and 1.
INSTANTIATE_TEST_SUITE_P(Gaps, PushTest,
                         ::testing::Values(PushCase{0, 0, 0}, PushCase{0, 90, 0.5f}, PushCase{100, -500, -1},
                                           PushCase{-400, 400, 1}));

}  // namespace
