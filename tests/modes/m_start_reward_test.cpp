/*
 * Moves rewards onto fish in a running race and checks what being eaten does to the reward, the
 * race fish and the boosters stored for the next match. The fixture loads the race, taps to start
 * it and counts the reward events; the tests then bring a reward to a fish rather than steer the
 * fish to it. The count runs on through a test, so a repeated touch shows up as an extra event.
 */
#include "modes/m_start_reward.h"

#include <gtest/gtest.h>

#include "core/dead_bone.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"
#include "support/race_fixture.h"

using namespace engine;
using game::GameController;
using game::MainModel;
using game::MStartReward;
using game::MStartRewardType;

namespace {

class MStartRewardTest : public test::RaceFixture<test::EngineTest> {
protected:
    MStartRewardTest() {
        LoadRace();
        Frames(2);
        Tap();
        subscriptions.Add(GameController::getMinigameStartLevelRewardEvent, [this] { ++eaten; });
    }
    // Holds the reward on `spot` for a frame, wherever its group drifts.
    void Touch(MStartReward& reward, const Transform& spot) {
        // The position is set anew for each touch because the reward moves on with its group; the
        // frame that follows gives the game time to notice the contact.
        reward.transform().SetPosition(spot.position());
        Frames(1);
    }

    int eaten = 0;
    Subscriptions subscriptions;
};

TEST_F(MStartRewardTest, OnlyThePlayersRaceFishEats) {
    MStartReward* reward = Rewards(MStartRewardType::Fish).front();
    Touch(*reward, Stranger().transform());
    EXPECT_EQ(eaten, 0);
    EXPECT_TRUE(reward->myCollider->enabled());
    Touch(*reward, Fish()->transform());
    EXPECT_EQ(eaten, 1);
}

// Eaten: counted once, the fish gone in a burst of bones at once, the reward itself 2 s later, and the race
// fish a size step bigger.
TEST_F(MStartRewardTest, AFishRewardIsEatenOnceAndGoesTwoSecondsLater) {
    MStartReward* reward = Rewards(MStartRewardType::Fish).front();
    // The Ref turns false once the object is destroyed, which the raw reward pointer cannot show,
    // so the last checks use only the Ref.
    Ref<GameObject> eatenReward = reward->gameObject();
    const float before = Fish()->transform().localScale().x;
    Touch(*reward, Fish()->transform());
    Touch(*reward, Fish()->transform());
    EXPECT_EQ(eaten, 1) << "a reward is eaten once";
    EXPECT_EQ(Race()->gotRewardAmount, 1);
    EXPECT_FALSE(reward->fishSkeleton->gameObject().activeSelf());
    EXPECT_FALSE(scene().FindObjectsOfType<game::DeadBone>().empty()) << "its bones burst out";
    // SizeStep is taken from the points after the meal: a single fish gives 100 points and so adds
    // 10 to the scale read before it.
    EXPECT_FLOAT_EQ(Fish()->transform().localScale().x,
                    before + static_cast<float>(game::PlayerMBonus::SizeStep(Fish()->myPoint)));
    // The two touches took a frame each, so this check falls about 1.83 s after the meal and the
    // next about 2.13 s after it, on either side of the 2 s delay.
    Seconds(1.8f);
    EXPECT_TRUE(eatenReward);
    Seconds(0.3f);
    EXPECT_FALSE(eatenReward);
}

// A booster reward holds its booster for the next match and hides its bubble.
TEST_F(MStartRewardTest, ABoosterRewardIsHeldForTheNextMatch) {
    // The held boosters are static and outlive a scene, so the list is emptied for the comparison
    // at the end to see only this test's two.
    MainModel::gotBoost.clear();
    std::vector<MStartReward*> boosters = Rewards(MStartRewardType::Booster);
    ASSERT_GE(boosters.size(), 2u);
    std::vector<game::BoosterType> expected;
    for (MStartReward* booster : {boosters[0], boosters[1]}) {
        EXPECT_GE(booster->boosterTypeInt, 0);
        EXPECT_LT(booster->boosterTypeInt, 3);
        EXPECT_EQ(booster->boosterRenderer->sprite,
                  booster->boosterSprites[static_cast<size_t>(booster->boosterTypeInt)]);
        // Noted in the order of eating, so the final comparison checks order and duplicates as
        // well as the types.
        expected.push_back(static_cast<game::BoosterType>(booster->boosterTypeInt));
        Touch(*booster, Fish()->transform());
        EXPECT_FALSE(booster->booster->activeSelf());
    }
    EXPECT_EQ(MainModel::gotBoost, expected);
    EXPECT_EQ(eaten, 2);
}

}  // namespace
