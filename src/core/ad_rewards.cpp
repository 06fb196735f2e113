/*
 * Fills the advertising manager's reward table and event callbacks with lambdas that capture
 * nothing and forward to the game's static hubs. Each reward entry is keyed by a placement
 * constant and receives an optional number, which only the skin, sword and booster entries read.
 * The boss entry instead takes its boss from the current match at the moment the reward arrives.
 */
#include "core/ad_rewards.h"

#include "core/game_controller.h"
#include "core/main_controller.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "services/ads_manager.h"
#include "services/analytics_revenue_ads.h"
#include "services/tracking_manager.h"

namespace game {

using K = GameConstant;

void AdRewards::Wire(AdsManager& ads) {
    // Assigning the whole table drops earlier entries, so wiring again leaves one set and no
    // duplicates.
    ads.rewardActions = {
        {K::REWARD_GET_SKIN,
         [](std::optional<int> fish) {
             // The test is on the optional, not its value: 0 is still granted, while a missing
             // number grants nothing.
             if (fish) MainController::GetFish(*fish);
         }},
        {K::REWARD_GET_SWORD,
         [](std::optional<int> sword) {
             if (sword) MainController::GetSword(*sword);
         }},
        {K::REWARD_GET_ALL_SKIN, [](std::optional<int>) { MainController::AdsGetAllSkinDone(); }},
        {K::REWARD_GET_BOSS,
         [](std::optional<int>) { GameController::GetBoss(MainModel::match.bossJustGet); }},
        {K::REWARD_GET_KEY_TREASURE, [](std::optional<int>) { GameController::UpdateKeyTreasure(3); }},
        {K::REWARD_REVIVE, [](std::optional<int>) { GameController::Revive(); }},
        {K::REWARD_X2_HEAD, [](std::optional<int>) { GameController::X2Head(); }},
        {K::REWARD_GET_BOOSTER,
         [](std::optional<int> index) {
             if (index) MainController::GetBooster(*index);
         }},
        // The offline reward's popup pays the double itself when the reward arrives (its outcome).
        {K::REWARD_X2_OFFLINE_REWARD, [](std::optional<int>) {}},
    };
    ads.onInterstitialHidden = [] { GameController::InterstialHide(); };
    ads.onReviveClosedWithoutReward = [] { GameController::CloseAdsWithoutReward(); };
    ads.onRevenuePaid = [](const sdk::AdInfo& info, const std::string& countryCode) {
        // The values are matched by position, so their order matters.
        AnalyticsRevenueAds::SendEventRealtime({countryCode, info.networkName, info.adUnitIdentifier,
                                                info.placement, info.revenue, info.format});
    };
    ads.onInterstitialShown = [](const std::string& location) {
        // A location equal to none of the three constants is not tracked.
        if (location == K::INTER_LOSE)
            TrackingManager::InterstialLose();
        else if (location == K::INTER_WIN)
            TrackingManager::InterstialWin();
        else if (location == K::INTER_START)
            TrackingManager::InterstialStart();
    };
}

}  // namespace game
