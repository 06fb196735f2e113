#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "model/main_model.h"
#include "sdk/ad_card.h"
#include "sdk/ad_network.h"
#include "sdk/ad_settings.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "support/results_exit.h"

using namespace engine;
using game::GameController;
using game::MainModel;

namespace {

// The arena as the game's window plays it, with the ad network running: a final death closes the mask, the
// interstitial shows (or cannot), and the end panel comes up, once, whichever way the ad went.
class InterstitialEndTest : public test::EngineTest {
protected:
    ~InterstitialEndTest() override { MainModel::hasAds = true; }

    void Boot(float fillRate, float displayFailRate) {
        eng.reset();  // one engine at a time: each case boots the game afresh
        eng = std::make_unique<Engine>();
        sdk::AdSettings settings = sdk::AdSettings::NewAccount(3);
        settings.loadSeconds = 0.1f;
        settings.fillRate = fillRate;
        settings.displayFailRate = displayFailRate;
        settings.interstitialSeconds = 2;
        settings.closableAfter = 1;
        sdk::AdNetwork::Create(settings, 7);  // the start-up's ads run over this network
        game::StartOptions start = test::HeadlessStart(8);
        start.ads = true;
        test::BootToArena(*eng, start);
        MainModel::hasAds = true;
        Seconds(2);
        if (sdk::AdCard* launchAd = Card()) launchAd->Close();  // the launch's app-open ad
        Frames(1);
        opens = 0;
        subscriptions.Add(game::MainController::showMaskEvent,
                          [this](bool close, const std::string&) { opens += close ? 0 : 1; });
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static sdk::AdCard* Card() {
        auto cards = SceneManager::persistentScene().FindObjectsOfType<sdk::AdCard>();
        return cards.empty() ? nullptr : cards.front();
    }
    bool ResultsShown() { return test::ShownResults(scene()) != nullptr; }

    int opens = 0;  // the end panel's coming up opens the mask again
    Subscriptions subscriptions;
};

TEST_F(InterstitialEndTest, EveryWayTheInterstitialGoesReachesTheEndPanelOnce) {
    const struct {
        const char* name;
        float fillRate, displayFailRate;
        bool cardShows;
    } cases[] = {
        {"shown and closed", 1, 0, true},
        {"none ready: its fallback", 0, 0, false},
        {"ready but failing to display", 1, 1, false},
    };
    for (const auto& c : cases) {
        subscriptions.Clear();
        Boot(c.fillRate, c.displayFailRate);
        MainModel::match.noRevive = true;
        GameController::PlayerDead();  // a final death
        Seconds(1.1f);                 // the mask has closed
        sdk::AdCard* card = Card();
        EXPECT_EQ(card != nullptr, c.cardShows) << c.name;
        if (card) {
            EXPECT_FALSE(ResultsShown()) << "the panel waits for the ad";
            Seconds(1.1f);
            card->Close();
        }
        Seconds(3);
        EXPECT_TRUE(ResultsShown()) << c.name;
        EXPECT_EQ(opens, 1) << c.name;
    }
}

}  // namespace
