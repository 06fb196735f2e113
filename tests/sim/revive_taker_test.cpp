#include "sim/revive_taker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "model/main_model.h"
#include "sim/autopilot.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "ui/match/popup_revive.h"

using namespace engine;
using game::GameController;
using game::MainModel;

namespace {

// The arena as the game builds it, the autopilot on the player's fish, which dies at once.
class ReviveTakerTest : public test::EngineTest {
protected:
    ReviveTakerTest() {
        test::BootToArena(*eng, test::HeadlessStart(8));
        Frames(2);
        game::Autopilot::AttachToPlayer(scene());
        if (game::Fish* fish = game::Autopilot::PlayerFish(scene())) player = *fish;
        subscriptions.Add(GameController::reviveEvent, [this] { ++revives; });
        subscriptions.Add(game::MainController::showMaskEvent, [this](bool close, const std::string& name) {
            if (close) placements.push_back(name);
        });
    }
    ~ReviveTakerTest() override { MainModel::hasAds = true; }

    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    bool OfferOpen() {
        auto offers = scene().FindObjectsOfType<game::PopupRevive>();
        return !offers.empty() && offers.front()->gameObject().activeInHierarchy();
    }

    Ref<game::Fish> player;  // gone once a final death clears the arena
    int revives = 0;
    std::vector<std::string> placements;
    Subscriptions subscriptions;
};

// A moment after the offer opens the autopilot presses its revive button; what the press leads to is what
// a player's press leads to: with ads switched off the fish comes back, without an ad to show the death is
// final and the end of the match begins.
TEST_F(ReviveTakerTest, TakesTheOfferThroughItsButton) {
    const struct {
        bool hasAds;
        int revives;
        bool backInTheMatch;
    } cases[] = {{false, 1, true}, {true, 0, false}};
    MainModel::reviveUnlimitTime = 1000;  // both deaths of the match may be revived
    MainModel::maxReviveTime = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hasAds ? "no ad to show" : "ads switched off");
        MainModel::hasAds = c.hasAds;
        ASSERT_TRUE(player);
        const int before = revives;
        player->Dead();
        Seconds(2.1f);  // the death's slow motion
        ASSERT_TRUE(OfferOpen());
        Seconds(0.5f);
        EXPECT_TRUE(OfferOpen()) << "a person reads the offer first";
        Seconds(0.5f);
        EXPECT_FALSE(OfferOpen());
        EXPECT_EQ(revives - before, c.revives);
        Seconds(3.5f);  // the respawn delay
        EXPECT_EQ(player && !player->IsDead(), c.backInTheMatch);
        EXPECT_EQ(placements.empty(), c.backInTheMatch);
        if (!c.backInTheMatch) break;
        Seconds(4);
    }
    MainModel::reviveUnlimitTime = 0;
    MainModel::maxReviveTime = 1;
}

}  // namespace
