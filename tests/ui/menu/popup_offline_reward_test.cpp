#include "ui/menu/popup_offline_reward.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "scenes/offline_reward_popup_builder.h"
#include "support/ads_fixture.h"

using namespace engine;
using game::MainController;
using game::MainModel;
using game::PopupType;

namespace {

// The offline reward as the menu builds it, with the ad network running; counts the coins booked and the
// menu's close requests.
class PopupOfflineRewardTest : public test::AdsTest {
protected:
    PopupOfflineRewardTest() {
        subscriptions.Add(MainController::closePopupEvent, [this](PopupType t) {
            if (t == PopupType::OfflineReward) ++closes;
        });
    }
    game::PopupOfflineReward& Open(int coins) {
        MainModel::coinOffline = coins;
        MainModel::totalCoin = 0;
        GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        root.AddComponent<Canvas>();
        auto& canvas = static_cast<RectTransform&>(root.transform());
        canvas.SetSizeDelta(Canvas::REFERENCE_RESOLUTION);
        GameObject& popup = game::OfflineRewardPopupBuilder::Build(scene(), canvas);
        popup.SetActive(true);
        Frames(1);
        return *popup.GetComponent<game::PopupOfflineReward>();
    }
    static bool Locked(const game::PopupOfflineReward& p) {
        return !p.claimBtt->interactable && !p.x2Btt->interactable;
    }
    int closes = 0;
};

// Claim books the coins once, locks both buttons, and the popup closes when the rain of coins ends.
TEST_F(PopupOfflineRewardTest, ClaimPaysOnceAndClosesWhenTheRainEnds) {
    game::PopupOfflineReward& popup = Open(61);
    EXPECT_EQ(popup.coinText->text, "x61");
    popup.ClaimOnClick();
    popup.ClaimOnClick();
    popup.ClaimX2OnClick();
    EXPECT_EQ(MainModel::totalCoin, 61);
    EXPECT_EQ(MainModel::coinOffline, 0);
    EXPECT_TRUE(Locked(popup));
    EXPECT_EQ(closes, 0) << "the coins are still raining";
    Seconds(3);
    EXPECT_EQ(closes, 1);
}

struct DoubleCase {
    const char* what;
    bool hasAds;
    bool adReady;
    bool watchToTheEnd;
    int paid;
};

// The double is paid for an ad watched to the end, or at once with ads switched off; an ad closed early,
// or none ready, pays the single amount. Either way the claim happens once.
TEST_F(PopupOfflineRewardTest, TheDoubleIsPaidOnlyForTheWatchedAd) {
    Start();
    const std::vector<DoubleCase> cases{{"watched", true, true, true, 200},
                                        {"closed early", true, true, false, 100},
                                        {"no ad ready", true, false, false, 100},
                                        {"ads off", false, false, false, 200}};
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.what);
        MainModel::hasAds = c.hasAds;
        screen->SetReachability(c.adReady ? NetworkReachability::ReachableViaLocalAreaNetwork
                                          : NetworkReachability::NotReachable);
        if (c.adReady) Seconds(3);  // the next rewarded ad loads
        game::PopupOfflineReward& popup = Open(100);
        popup.ClaimX2OnClick();
        EXPECT_TRUE(Locked(popup));
        if (c.adReady) {
            ASSERT_NE(Card(), nullptr);
            EXPECT_EQ(MainModel::totalCoin, 0) << "nothing before the ad's outcome";
            Seconds(c.watchToTheEnd ? 4.5f : 1.5f);
            Card()->Close();
            Frames(1);
        }
        EXPECT_EQ(MainModel::totalCoin, c.paid);
        EXPECT_EQ(MainModel::coinOffline, 0);
        Destroy(popup.gameObject());
        Frames(1);
    }
}

// Nothing to pay: the popup closes at once.
TEST_F(PopupOfflineRewardTest, NoCoinsClosesAtOnce) {
    Open(0).ClaimOnClick();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(MainModel::totalCoin, 0);
}

}  // namespace
