#include "modes/m_start_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "services/sound_manager.h"
#include "support/engine_fixture.h"
#include "support/race_fixture.h"

using namespace engine;
using game::GameController;
using game::MainModel;
using game::MStartManager;

namespace {

using RaceTest = test::RaceFixture<test::EngineTest>;

struct TapCase {
    float tapAfter;  // seconds
    int spawned;     // groups by the tap, the two at the start included
};

class SpawnerTest : public RaceTest, public ::testing::WithParamInterface<TapCase> {};

// The start spawns two groups and the spawner one more every 10 s until the tap; after it, none.
TEST_P(SpawnerTest, TheTapStopsTheSpawner) {
    LoadRace();
    CountSpawns();
    Seconds(GetParam().tapAfter);
    Tap();
    EXPECT_EQ(spawned, GetParam().spawned) << "by the tap";
    Seconds(30);
    EXPECT_EQ(spawned, GetParam().spawned) << "nothing after the tap";
}

INSTANTIATE_TEST_SUITE_P(Taps, SpawnerTest, ::testing::Values(TapCase{5, 2}, TapCase{15, 3}, TapCase{25, 4}));

// The group at 0 reaches 13000 after 20 s and the one far behind after 40 s, both at 650 units a second,
// and each is destroyed where its drift ends.
TEST_F(RaceTest, GroupsDriftRightAndAreGoneWhereTheirDriftEnds) {
    LoadRace();
    Frames(1);
    ASSERT_EQ(Race()->objectLayer90->childCount(), 2);
    Ref<GameObject> first = Race()->rewards->gameObject();
    Ref<GameObject> behind = Race()->objectLayer90->GetChild(1).gameObject();
    ASSERT_NE(first.get(), behind.get());
    EXPECT_NEAR(behind->transform().position().x, MStartManager::LATER_GROUP_X, 20);
    Seconds(10);
    EXPECT_NEAR(first->transform().position().x, 6500, 20);
    EXPECT_NEAR(behind->transform().position().x, -6500, 20);
    Seconds(10.1f);
    EXPECT_FALSE(first) << "the first group is gone at 13000";
    ASSERT_TRUE(behind);
    EXPECT_NEAR(behind->transform().position().x, 0, 80);
    Seconds(20);
    EXPECT_FALSE(behind) << "the group from behind is gone at 13000";
}

TEST_F(RaceTest, WithoutTemplatesNoGroupIsSpawnedAndThePercentageIsZero) {
    LoadRace();
    Race()->rewardPrefabs.clear();
    Frames(1);
    EXPECT_EQ(Race()->objectLayer90->childCount(), 0);
    EXPECT_EQ(Race()->rewardAmount, 0);
    GameController::GetMinigameStartReward();
    EXPECT_EQ(Race()->Percentage(), 0) << "no first group: no division by zero";
}

struct PercentCase {
    int rewardAmount;
    int eaten;
    std::int64_t condition;
    float percentage;
    bool interstitial;
};

class PercentageTest : public RaceTest, public ::testing::WithParamInterface<PercentCase> {};

// The share of the first group eaten (later groups' rewards count too), and "inter_start" from the
// condition on.
TEST_P(PercentageTest, ThePercentageDecidesTheInterstitial) {
    const PercentCase& c = GetParam();
    LoadRace();
    Frames(1);
    Race()->rewardAmount = c.rewardAmount;
    MainModel::interStartCondition = c.condition;
    for (int i = 0; i < c.eaten; ++i) GameController::GetMinigameStartReward();
    EXPECT_EQ(Race()->gotRewardAmount, c.eaten);
    EXPECT_FLOAT_EQ(Race()->Percentage(), c.percentage);
    EXPECT_EQ(Race()->FinishAdName(), c.interstitial ? game::GameConstant::INTER_START : std::string());
}

INSTANTIATE_TEST_SUITE_P(Shares, PercentageTest,
                         ::testing::Values(PercentCase{10, 5, 50, 50, true},
                                           PercentCase{10, 4, 50, 40, false},
                                           PercentCase{12, 12, 100, 100, true},
                                           PercentCase{10, 13, 100, 130, true},
                                           PercentCase{0, 3, 50, 0, false}, PercentCase{0, 0, 0, 0, true}));

// The first group of the shipped race is counted, and the race starts on a clean slate.
TEST_F(RaceTest, TheRaceStartsFromNothing) {
    MainModel::playerMBonusScale = 42;
    LoadRace();
    Frames(1);
    EXPECT_EQ(Race()->rewardAmount, Race()->rewards->childCount());
    EXPECT_GT(Race()->rewardAmount, 0);
    EXPECT_EQ(Race()->gotRewardAmount, 0);
    EXPECT_EQ(MainModel::playerMBonusScale, 0);
    EXPECT_TRUE(Race()->buttonPlay->activeSelf());
    Tap();
    EXPECT_FALSE(Race()->buttonPlay->activeSelf()) << "the tap hides the play button";
}

// The race plays its own music, looping, after the menu's.
TEST_F(RaceTest, TheRacePlaysItsMusic) {
    game::SoundManager* sound = game::SoundManager::s_api.get();
    ASSERT_NE(sound, nullptr);
    for (const std::string& name :
         {game::GameConstant::AUDIO_MUSIC_MENU, game::GameConstant::AUDIO_MUSIC_BONUS_MODE})
        sound->m_clips.push_back(AudioClip::Create(name, std::vector<float>(4410, 0.1f)));
    game::SoundManager::PlaySound(game::GameConstant::AUDIO_MUSIC_MENU, true, true);
    LoadRace();
    Frames(1);
    ASSERT_TRUE(sound->m_music);
    ASSERT_TRUE(sound->m_music->clip());
    EXPECT_EQ(sound->m_music->clip()->name(), game::GameConstant::AUDIO_MUSIC_BONUS_MODE);
    EXPECT_TRUE(sound->m_music->loop());
}

enum class StartBy { TapAnywhere, PlayButton, EnterKey };

class StartScreenTest : public RaceTest, public ::testing::WithParamInterface<StartBy> {};

// A tap anywhere, the play button or Enter (the focused play button) starts the race, once.
TEST_P(StartScreenTest, TheStartScreenAnswersTapsAndKeys) {
    LoadRace();
    Frames(2);
    int taps = 0;
    Subscriptions subscriptions;
    subscriptions.Add(GameController::tabToPlayEvent, [&] { ++taps; });
    ASSERT_EQ(Race()->tabButtons.size(), 2u);
    switch (GetParam()) {
        case StartBy::TapAnywhere:
        case StartBy::PlayButton: {
            Button& button = *Race()->tabButtons[GetParam() == StartBy::TapAnywhere ? 0 : 1];
            button.PointerDown();
            button.PointerUp(true);
            break;
        }
        case StartBy::EnterKey:
            ASSERT_TRUE(FocusGroup::NavigateTop(Navigation::Submit));
            break;
    }
    Frames(1);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(Race()->buttonPlay->activeInHierarchy());
    EXPECT_TRUE(Fish()->canMove);
    EXPECT_EQ(FocusGroup::Top(), nullptr) << "the keys go back to the stick";
}

INSTANTIATE_TEST_SUITE_P(Ways, StartScreenTest,
                         ::testing::Values(StartBy::TapAnywhere, StartBy::PlayButton, StartBy::EnterKey));

}  // namespace
