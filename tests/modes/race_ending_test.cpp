#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "sdk/ad_card.h"
#include "support/ads_fixture.h"
#include "support/race_fixture.h"

using game::GameController;
using game::MainModel;

namespace {

using RaceAdsTest = test::RaceFixture<test::AdsTest>;

struct EndCase {
    const char* name;
    bool hasAds;
    bool enoughEaten;  // the whole first group, else none of it
    float fillRate;
    float displayFailRate;
    bool adShows;
};

class RaceEndingTest : public RaceAdsTest, public ::testing::WithParamInterface<EndCase> {
protected:
    void RaceToTheFinish(const EndCase& c) {
        sdk::AdSettings settings = Settings();
        settings.fillRate = c.fillRate;
        settings.displayFailRate = c.displayFailRate;
        Start(settings);
        MainModel::hasAds = c.hasAds;
        LoadRace();
        Frames(2);
        Tap();
        const int eat = c.enoughEaten ? Race()->rewardAmount : 0;
        for (int i = 0; i < eat; ++i) GameController::GetMinigameStartReward();
        NearTheFinish();
    }
};

// However the race ends (an interstitial watched, one that fails to show, none to show, none asked for, ads
// switched off), the arena is loaded once and only once.
TEST_P(RaceEndingTest, TheArenaLoadsExactlyOnce) {
    const EndCase& c = GetParam();
    RaceToTheFinish(c);
    Seconds(1.6f);  // the mask closes over the finish
    if (c.adShows) {
        ASSERT_NE(Card(), nullptr) << "the interstitial shows once the mask has closed";
        EXPECT_EQ(arenaBuilds, 0) << "the arena waits for the ad";
        Seconds(1.2f);
        Card()->Close();
    } else {
        EXPECT_EQ(Card(), nullptr);
    }
    Seconds(1);
    EXPECT_EQ(arenaBuilds, 1);
    Seconds(3);
    EXPECT_EQ(arenaBuilds, 1) << "and never again";
}

INSTANTIATE_TEST_SUITE_P(Ends, RaceEndingTest,
                         ::testing::Values(EndCase{"Watched", true, true, 1, 0, true},
                                           EndCase{"DisplayFails", true, true, 1, 1, false},
                                           EndCase{"NoAdToShow", true, true, 0, 0, false},
                                           EndCase{"TooFewEaten", true, false, 1, 0, false},
                                           EndCase{"AdsOff", false, true, 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An interstitial closing, or reported missing, before the race has ended (a developer's ad, an app-open
// one) ends nothing.
TEST_F(RaceAdsTest, AnAdClosingDuringTheRaceEndsNothing) {
    Start();
    LoadRace();
    Frames(2);
    Tap();
    GameController::InterstialHide();
    GameController::NoInterAds();
    GameController::MaskMoveComplete(true, game::GameConstant::INTER_START);
    Seconds(1);
    EXPECT_EQ(arenaBuilds, 0);
    EXPECT_FALSE(Race()->arenaRequested());
}

}  // namespace
