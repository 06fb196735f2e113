#include "sim/ad_watcher.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/fish.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "model/main_model.h"
#include "sdk/ad_card.h"
#include "sdk/ad_network.h"
#include "sdk/ad_settings.h"
#include "sim/autopilot.h"
#include "sim/autopilot_driver.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "support/results_exit.h"

using namespace engine;
using game::GameController;
using game::MainModel;

namespace {

constexpr float REWARDED_SECONDS = 3;

// The arena as the window plays it with `--autopilot` and the ad network running: the demo kept in the
// persistent scene, every ad filled at once.
class AdWatcherTest : public test::EngineTest {
protected:
    AdWatcherTest() {
        sdk::AdSettings settings = sdk::AdSettings::NewAccount(3);
        settings.loadSeconds = 0.1f;
        settings.fillRate = 1;
        settings.rewardedSeconds = REWARDED_SECONDS;
        settings.interstitialSeconds = 2;
        settings.closableAfter = 1;
        sdk::AdNetwork::Create(settings, 7);
        game::StartOptions start = test::HeadlessStart(8);
        start.ads = true;
        game::AutopilotDriver::StartDemo();
        test::BootToArena(*eng, start);
        MainModel::hasAds = true;
        Seconds(3);  // the ads load; the launch's own ad, if one came, is watched and closed
        if (game::Fish* fish = game::Autopilot::PlayerFish(scene())) player = *fish;
        subscriptions.Add(GameController::reviveEvent, [this] { ++revives; });
    }
    ~AdWatcherTest() override { MainModel::hasAds = true; }

    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Steps until `shown` holds, at most `seconds`; whether it held.
    template <class P>
    bool SecondsUntil(float seconds, P shown) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !shown(); ++frame) Frames(1);
        return shown();
    }
    static sdk::AdCard* Card() {
        auto cards = SceneManager::persistentScene().FindObjectsOfType<sdk::AdCard>();
        return cards.empty() ? nullptr : cards.front();
    }

    Ref<game::Fish> player;
    int revives = 0;
    Subscriptions subscriptions;
};

// The autopilot takes the revive offer, which shows a rewarded ad: it is watched to its end (closed earlier
// it would pay nothing), closed, and the fish comes back into the match.
TEST_F(AdWatcherTest, TheReviveAdIsWatchedToItsEndAndTheFishPlaysOn) {
    ASSERT_EQ(Card(), nullptr);
    ASSERT_TRUE(player);
    player->Dead();
    Seconds(2.1f + 1);  // the death's slow motion, then the autopilot reads the offer and presses
    ASSERT_NE(Card(), nullptr) << "the revive's ad shows";
    EXPECT_EQ(Card()->format(), sdk::AdFormat::Rewarded);
    Seconds(REWARDED_SECONDS - 1);
    ASSERT_NE(Card(), nullptr) << "not closed before it has paid";
    Seconds(1.5f);
    EXPECT_EQ(Card(), nullptr) << "closed once it has paid";
    EXPECT_EQ(revives, 1);
    Seconds(3.5f);  // the respawn delay
    EXPECT_TRUE(player && !player->IsDead());
}

// The match's end shows an interstitial; it is closed as soon as it may be, and the results come up.
TEST_F(AdWatcherTest, TheInterstitialIsClosedAndTheResultsShow) {
    GameController::Win();
    Seconds(1.1f);  // the mask has closed
    ASSERT_NE(Card(), nullptr) << "the interstitial shows";
    EXPECT_FALSE(test::ShownResults(scene()));
    EXPECT_TRUE(SecondsUntil(2, [] { return Card() == nullptr; }));
    EXPECT_TRUE(SecondsUntil(2, [this] { return test::ShownResults(scene()) != nullptr; }));
}

}  // namespace
