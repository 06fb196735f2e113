#pragma once

#include <memory>
#include <utility>

#include "core/ad_rewards.h"
#include "engine/object/event.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "model/main_model.h"
#include "sdk/ad_card.h"
#include "sdk/ad_network.h"
#include "services/ads_manager.h"
#include "services/app_open_ad_manager.h"
#include "support/model_fixture.h"

namespace test {

// The advertising manager over a local ad network that fills every load in a tenth of a second, wired to
// the game's rewards, on a headless screen whose network can be switched off.
class AdsTest : public ModelTest {
protected:
    AdsTest() {
        auto platform = std::make_unique<engine::HeadlessPlatform>();
        screen = platform.get();
        engine::Platform::Install(std::move(platform));
        game::MainModel::hasAds = true;
        game::AppOpenAdManager::ResumeFromAds = true;
    }
    ~AdsTest() override {
        engine::Platform::Reset();
        game::MainModel::hasAds = true;
    }

    // Starts the network and the manager, waits until both kinds of ad are loaded, and closes the app-open
    // ad the launch shows once it loads.
    void Start(sdk::AdSettings settings = Settings()) {
        network = &sdk::AdNetwork::Create(std::move(settings), 7);
        ads = &game::AdsManager::CreateIn(*network);
        game::AdRewards::Wire(*ads);
        Seconds(2);
        if (sdk::AdCard* launchAd = Card()) launchAd->Close();
        Frames(1);
    }
    static sdk::AdSettings Settings() {
        sdk::AdSettings s = sdk::AdSettings::NewAccount(3);
        s.loadSeconds = 0.1f;
        s.fillRate = 1;
        s.rewardedSeconds = 4;
        s.interstitialSeconds = 2;
        s.closableAfter = 1;
        return s;
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static sdk::AdCard* Card() {
        auto cards = engine::SceneManager::persistentScene().FindObjectsOfType<sdk::AdCard>();
        return cards.empty() ? nullptr : cards.front();
    }
    bool RewardedReady() { return network->IsReady(sdk::AdFormat::Rewarded, ads->adRewardId); }

    engine::HeadlessPlatform* screen = nullptr;
    sdk::AdNetwork* network = nullptr;
    game::AdsManager* ads = nullptr;
    engine::Subscriptions subscriptions;
};

}  // namespace test
