#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ad_rewards.h"
#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "sdk/ad_card.h"
#include "sdk/ad_network.h"
#include "services/app_open_ad_manager.h"
#include "support/ads_fixture.h"

using namespace engine;
using game::AdsManager;
using game::AppOpenAdManager;
using game::GameController;
using game::MainController;
using game::MainModel;
using K = game::GameConstant;

namespace {

using AdsManagerTest = test::AdsTest;

TEST(AdsManagerRetryTest, FailedLoadsBackOffUpToAMinute) {
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt)
        EXPECT_FLOAT_EQ(AdsManager::RetryDelay(attempt), expected[attempt - 1]) << attempt;
}

// A network that never fills: each failure waits longer before the next try, and an ad that loads resets
// the count for both kinds.
TEST_F(AdsManagerTest, LoadFailuresAreRetriedLaterAndLaterUntilOneLoads) {
    sdk::AdSettings never = Settings();
    never.fillRate = 0;
    Start(never);
    std::vector<double> failures;
    subscriptions.Add(network->events(sdk::AdFormat::Interstitial).loadFailed,
                      [&](const std::string&) { failures.push_back(Time::unscaledTime()); });
    Seconds(200);
    ASSERT_GE(failures.size(), 4u);
    for (size_t i = 1; i < failures.size(); ++i)
        EXPECT_GT(failures[i] - failures[i - 1], failures[0] > 0 ? 1.9 : 0);
    EXPECT_GT(failures.back() - failures[failures.size() - 2], 60)
        << "at most a minute apart, then every minute";
    EXPECT_GE(ads->retryAttempt, 6);
    network->events(sdk::AdFormat::Rewarded).loaded.Raise(ads->adRewardId);
    EXPECT_EQ(ads->retryAttempt, 0);
}

// Watched to the end, a rewarded ad pays what its placement names, once, before it closes.
TEST_F(AdsManagerTest, ARewardedAdWatchedToTheEndPaysItsPlacement) {
    Start();
    std::vector<int> fishes;
    subscriptions.Add(MainController::getFishEvent, [&](int fish) { fishes.push_back(fish); });
    bool actionRan = false;
    ASSERT_TRUE(AdsManager::ShowVideoReward(K::REWARD_GET_SKIN, 12, [&] { actionRan = true; }));
    EXPECT_TRUE(actionRan) << "the caller's action runs as the ad starts";
    ASSERT_NE(Card(), nullptr);
    EXPECT_TRUE(fishes.empty());
    Seconds(5);
    EXPECT_EQ(fishes, std::vector<int>{12});
    EXPECT_TRUE(MainModel::claimedRewardAds);
    Card()->Close();
    Seconds(1);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_FALSE(MainModel::claimedRewardAds);
    EXPECT_EQ(fishes, std::vector<int>{12}) << "one reward a watched ad";
    Seconds(1);
    EXPECT_TRUE(RewardedReady()) << "the next rewarded ad loads after the close";
}

// Closed early, nothing is paid; only the revive's ad tells the match it was closed without reward.
TEST_F(AdsManagerTest, AnAdClosedEarlyPaysNothingAndOnlyTheReviveSaysSo) {
    Start();
    int revives = 0, closedWithout = 0, skins = 0;
    subscriptions.Add(GameController::reviveEvent, [&] { ++revives; });
    subscriptions.Add(GameController::hideAdsWithoutRewardEvent, [&] { ++closedWithout; });
    subscriptions.Add(MainController::getFishEvent, [&](int) { ++skins; });
    for (const std::string& placement : {K::REWARD_GET_SKIN, K::REWARD_REVIVE}) {
        Seconds(1);
        ASSERT_TRUE(AdsManager::ShowVideoReward(placement, 5)) << placement;
        Card()->Close();  // too soon: the close button is not up yet
        ASSERT_NE(Card(), nullptr);
        Seconds(1.5f);
        Card()->Close();
        Frames(1);
    }
    EXPECT_EQ(revives + skins, 0);
    EXPECT_EQ(closedWithout, 1);
}

// Every placement's reward, paid when its ad is watched to the end; an unlisted placement pays nothing.
TEST_F(AdsManagerTest, EveryPlacementGrantsItsReward) {
    sdk::AdSettings quick = Settings();
    quick.rewardedSeconds = 0.1f;
    quick.closableAfter = 0;
    Start(quick);
    MainModel::match.bossJustGet = 4;
    std::vector<std::string> seen;
    subscriptions.Add(MainController::getFishEvent,
                      [&](int v) { seen.push_back("fish " + std::to_string(v)); });
    subscriptions.Add(MainController::getSwordEvent,
                      [&](int v) { seen.push_back("sword " + std::to_string(v)); });
    subscriptions.Add(MainController::adsDoneEvent, [&] { seen.push_back("all skins"); });
    subscriptions.Add(GameController::getBossEvent, [&] { seen.push_back("boss"); });
    subscriptions.Add(GameController::updateKeyTreasureEvent,
                      [&](int v) { seen.push_back("keys " + std::to_string(v)); });
    subscriptions.Add(GameController::reviveEvent, [&] { seen.push_back("revive"); });
    subscriptions.Add(GameController::x2HeadEvent, [&] { seen.push_back("x2 heads"); });
    subscriptions.Add(MainController::getBoosterEvent,
                      [&](int v) { seen.push_back("booster " + std::to_string(v)); });
    const struct {
        std::string placement;
        int data;
        const char* granted;  // empty: nothing
    } cases[] = {
        {K::REWARD_GET_SKIN, 7, "fish 7"},         {K::REWARD_GET_SWORD, 3, "sword 3"},
        {K::REWARD_GET_ALL_SKIN, 0, "all skins"},  {K::REWARD_GET_BOSS, 0, "boss"},
        {K::REWARD_GET_KEY_TREASURE, 0, "keys 3"}, {K::REWARD_REVIVE, 0, "revive"},
        {K::REWARD_X2_HEAD, 0, "x2 heads"},        {K::REWARD_GET_BOOSTER, 2, "booster 2"},
        {K::REWARD_X2_OFFLINE_REWARD, 0, ""},      {"get_skin", 7, ""},
    };
    for (const auto& c : cases) {
        seen.clear();
        ASSERT_TRUE(AdsManager::ShowVideoReward(c.placement, c.data)) << c.placement;
        Seconds(0.3f);
        ASSERT_NE(Card(), nullptr);
        Card()->Close();
        Seconds(0.5f);  // the next rewarded ad loads
        EXPECT_EQ(seen, *c.granted ? std::vector<std::string>{c.granted} : std::vector<std::string>{})
            << c.placement;
    }
}

// The game stands still behind a full-screen ad (its clock, routines and tweens) and runs on after it.
TEST_F(AdsManagerTest, GameTimeStandsStillWhileAnAdIsShown) {
    Start();
    AdsManager::ShowInterstitial(K::INTER_WIN);
    ASSERT_NE(Card(), nullptr);
    const double before = Time::time();
    Seconds(3);
    EXPECT_DOUBLE_EQ(Time::time(), before);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the game's own time scale is left alone";
    Card()->Close();
    Seconds(1);
    EXPECT_GT(Time::time(), before + 0.9);
}

// No ad ready, or no network: the rewarded ad is refused and the interstitial's fallback runs instead, so
// the game's flow goes on.
TEST_F(AdsManagerTest, WithoutAnAdTheFlowGoesOn) {
    EXPECT_FALSE(AdsManager::ShowVideoReward(K::REWARD_REVIVE)) << "no manager yet";
    Start();
    int fallbacks = 0;
    screen->SetReachability(NetworkReachability::NotReachable);
    AdsManager::ShowInterstitial(K::INTER_LOSE, [&] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(Card(), nullptr);
    screen->SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    AdsManager::ShowInterstitial(K::INTER_WIN, [&] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 1);
    EXPECT_NE(Card(), nullptr);
}

// A shown ad that fails to display still ends: the interstitial's close is announced, the rewarded one
// counts as closed without reward.
TEST_F(AdsManagerTest, AnAdThatFailsToDisplayStillEnds) {
    sdk::AdSettings failing = Settings();
    failing.displayFailRate = 1;
    Start(failing);
    int hidden = 0, closedWithout = 0;
    subscriptions.Add(GameController::interstitialHideEvent, [&] { ++hidden; });
    subscriptions.Add(GameController::hideAdsWithoutRewardEvent, [&] { ++closedWithout; });
    AdsManager::ShowInterstitial(K::INTER_LOSE);
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(AdsManager::ShowVideoReward(K::REWARD_REVIVE));
    EXPECT_EQ(closedWithout, 1);
    EXPECT_EQ(Card(), nullptr);
}

// The resume guard: up at launch, down once the network is ready (so the launch's app-open ad shows as it
// loads, raising it again; its close changes nothing), up for every ad, down five seconds after an
// interstitial or rewarded ad closes.
TEST_F(AdsManagerTest, TheResumeGuardFollowsTheAds) {
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
    bool loweredAtInit = false;
    network = &sdk::AdNetwork::Create(Settings(), 7);
    subscriptions.Add(network->events(sdk::AdFormat::AppOpen).loaded,
                      [&](const std::string&) { loweredAtInit = !AppOpenAdManager::ResumeFromAds; });
    Start();
    EXPECT_TRUE(loweredAtInit);
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds) << "the app-open ad was shown";
    AdsManager::ShowInterstitial(K::INTER_WIN);
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
    Seconds(2.5f);
    Card()->Close();
    Seconds(4);
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
    Seconds(1.5f);
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
}

// The card takes every press and closes with the pointer, Escape or the pad's B once it may.
TEST_F(AdsManagerTest, TheCardClosesByKeyOrPointerOnlyOnceItMay) {
    Start();
    EventSystem events;
    AdsManager::ShowInterstitial(K::INTER_WIN);
    ASSERT_NE(Card(), nullptr);
    EXPECT_TRUE(events.Navigate(Navigation::Cancel));
    Frames(1);
    EXPECT_NE(Card(), nullptr) << "not before the close button shows";
    Seconds(1.2f);
    EXPECT_TRUE(events.Navigate(Navigation::Cancel));
    Frames(1);
    EXPECT_EQ(Card(), nullptr);
}

// The account's key and the user id never reach the program's output.
TEST_F(AdsManagerTest, TheKeyIsNeverPrinted) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    Start();
    AdsManager::ShowInterstitial(K::INTER_WIN);
    Seconds(3);
    Card()->Close();
    Frames(2);
    const std::string out = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find(network->settings().sdkKey), std::string::npos);
    EXPECT_EQ(out.find("USER_ID"), std::string::npos);
    EXPECT_NE(out.find(" revenue paid"), std::string::npos);
}

}  // namespace
