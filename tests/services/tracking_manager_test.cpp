/*
 * Checks the events that the game's tracking calls and ad impressions send out. Each test sends
 * while an EventCapture is alive, then reads back the captured events as JSON and compares their
 * sinks, names and parameters. Order counts throughout, both between events and within a parameter
 * list.
 */
#include "services/tracking_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "services/analytics_revenue_ads.h"
#include "support/event_capture.h"

using game::TrackingManager;
using nlohmann::json;

namespace {

TEST(TrackingManagerTest, EveryEventGoesToAnalyticsThenToAttributionUnderItsName) {
    // The std::function member lets the table hold plain functions beside lambdas that bind an
    // argument. The number passed becomes the end of the name, as 12 does in REWARD_GET_SKIN_12.
    const struct {
        std::function<void()> send;
        const char* name;
    } cases[] = {
        {TrackingManager::InterstialLose, "INTERSTIAL_LOSE"},
        {TrackingManager::InterstialWin, "INTERSTIAL_WIN"},
        {TrackingManager::InterstialStart, "INTERSTIAL_START"},
        {TrackingManager::InterstialLoseNoThanks, "INTERSTIAL_LOSE_NO_THANKS"},
        {[] { TrackingManager::RewardLGetSkin(12); }, "REWARD_GET_SKIN_12"},
        {[] { TrackingManager::RewardGetSword(3); }, "REWARD_GET_SWORD_3"},
        {TrackingManager::RewardRevive, "WATCH_AD_REVIVE"},
        {TrackingManager::RewardX2FishHead, "WATCH_AD_X2_HEAD"},
        {TrackingManager::RewardGetKeyTreasure, "WATCH_AD_GET_KEY_TREASURE"},
        {[] { TrackingManager::RewardedvideoShow("GET_BOSS", 0); }, "WATCH_AD_GET_BOSS"},
        {TrackingManager::UnlockMap, "UNLOCK_MAP"},
        {TrackingManager::WinTutorial, "WIN_TUTORIAL"},
        {TrackingManager::GirlOnClick, "GIRL_ON_CLICK"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the count of two covers this call alone.
        test::EventCapture capture;
        c.send();
        std::vector<json> events = capture.Events();
        // Stops the test here on a wrong count, since the lines below index both events.
        ASSERT_EQ(events.size(), 2u) << c.name;
        EXPECT_EQ(events[0]["sink"], "analytics") << c.name;
        EXPECT_EQ(events[1]["sink"], "attribution") << c.name;
        for (const json& event : events) {
            EXPECT_EQ(event["name"], c.name);
            EXPECT_TRUE(event["parameters"].empty()) << c.name;
        }
    }
}

// The counterpart of the skin 0 case above, which sends no parameters: skin 4 adds skinID to the
// analytics event, while the attribution event stays bare.
TEST(TrackingManagerTest, ABossRewardCarriesItsSkinToAnalyticsOnly) {
    test::EventCapture capture;
    TrackingManager::RewardedvideoShow("GET_BOSS", 4);
    std::vector<json> events = capture.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "WATCH_AD_GET_BOSS");
    EXPECT_EQ(events[0]["parameters"], json::parse(R"([{"name": "skinID", "type": "int64", "value": 4}])"));
    EXPECT_TRUE(events[1]["parameters"].empty());
}

TEST(AnalyticsRevenueAdsTest, OneImpressionGivesTwoEventsWithTheSameParameters) {
    // The fields reappear below as country_code, ad_source, ad_unit_name, placement, value and
    // ad_format. The platform and the currency are not part of the impression.
    game::ImpressionData data{"VN", "Reef Network", "unit-7", "inter-win", 0.0125, "INTER"};
    // Both senders must have the same signature for this list to compile, and both must give the
    // same output.
    for (auto send : {game::AnalyticsRevenueAds::SendEventRealtime, game::AnalyticsRevenueAds::SendEvent}) {
        test::EventCapture capture;
        send(data);
        std::vector<json> events = capture.Events();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0]["name"], "ad_impression");
        EXPECT_EQ(events[1]["name"], "ad_impression_brevel");
        EXPECT_EQ(events[0]["parameters"], events[1]["parameters"]);
        // JSON arrays compare element by element, so reordering the parameters fails this as
        // surely as changing one.
        EXPECT_EQ(events[0]["parameters"], json::parse(R"([
            {"name": "ad_platform", "type": "string", "value": "local"},
            {"name": "ad_source", "type": "string", "value": "Reef Network"},
            {"name": "ad_unit_name", "type": "string", "value": "unit-7"},
            {"name": "currency", "type": "string", "value": "USD"},
            {"name": "value", "type": "double", "value": 0.0125},
            {"name": "placement", "type": "string", "value": "inter-win"},
            {"name": "country_code", "type": "string", "value": "VN"},
            {"name": "ad_format", "type": "string", "value": "INTER"}])"));
    }
}

TEST(AnalyticsRevenueAdsTest, ThePlatformNameIsReportedInLowerCase) {
    game::AnalyticsRevenueAds::SetAdPlatform("Tide Mediation");
    EXPECT_EQ(game::AnalyticsRevenueAds::adPlatform(), "tide mediation");
    // The platform name is static and outlives the test. Left changed, it would replace the
    // "local" that the impression test expects whenever that test runs later in the same process.
    game::AnalyticsRevenueAds::SetAdPlatform(game::AnalyticsRevenueAds::DEFAULT_AD_PLATFORM);
}

}  // namespace
