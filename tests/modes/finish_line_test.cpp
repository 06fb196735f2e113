/*
 * Puts other objects and then the race fish on the finish line and counts how often the finish
 * event is raised. The race is already under way when the test body starts, and the counter is not
 * reset between steps, so each expectation covers everything before it.
 */
#include "modes/finish_line.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "modes/m_start_reward.h"
#include "support/engine_fixture.h"
#include "support/race_fixture.h"

using namespace engine;
using game::GameController;
using game::MStartReward;
using game::MStartRewardType;

namespace {

class FinishLineTest : public test::RaceFixture<test::EngineTest> {
protected:
    FinishLineTest() {
        LoadRace();
        Frames(2);
        Tap();
        subscriptions.Add(GameController::reachFinishLineEvent, [this] { ++finishes; });
    }

    int finishes = 0;
    Subscriptions subscriptions;
};

TEST_F(FinishLineTest, TheFinishLineEndsTheRaceForTheRaceFishAlone) {
    GameObject& stranger = Stranger();
    stranger.transform().SetPosition(Line()->transform().position());
    Frames(2);
    EXPECT_EQ(finishes, 0) << "another fish crossing ends nothing";
    MStartReward* reward = Rewards(MStartRewardType::Fish).front();
    reward->transform().SetPosition(Line()->transform().position());
    Frames(1);
    EXPECT_EQ(finishes, 0) << "nor does a drifting reward";
    NearTheFinish();
    Seconds(0.5f);
    EXPECT_EQ(finishes, 1);
    // Back to 300 units short of the line, so the fish's forward swim can meet it again; the count
    // has to stay at 1.
    Fish()->transform().SetPosition(Line()->transform().position() - Vector3{300, 0, 0});
    Seconds(0.5f);
    EXPECT_EQ(finishes, 1) << "the line ends the race once";
}

}  // namespace
