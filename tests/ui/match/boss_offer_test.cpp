#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "ui/match/collection_item.h"
#include "ui/match/ingame_canvas.h"
#include "ui/match/popup_boss_collection.h"
#include "ui/match/popup_get_boss.h"

using namespace engine;
using game::GameController;
using game::MainModel;

namespace {

// The arena as the game builds it, at the end of a won match in which the player freed boss 3.
class BossOfferTest : public test::EngineTest {
protected:
    BossOfferTest() {
        test::BootToArena(*eng, test::HeadlessStart(8));
        Frames(2);
        subscriptions.Add(game::MainController::showMaskEvent, [this](bool close, const std::string& name) {
            if (close) placements.push_back(name);
        });
        subscriptions.Add(GameController::closeBossCollectionEvent, [this] { ++closes; });
        MainModel::match.bossJustGet = 3;
        Connection board =
            GameController::updateHighestRankEvent.Add([] { MainModel::match.highestRank = 1; });
        GameController::Win();
        Frames(1);
    }
    template <class T>
    T* Find() {
        auto found = scene().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    game::PopupGetBoss& Offer() { return *Find<game::PopupGetBoss>(); }

    std::vector<std::string> placements;
    int closes = 0;
    Subscriptions subscriptions;
};

// The freed boss is offered first; the mask waits. It can be claimed at once, closed only after 2 s.
TEST_F(BossOfferTest, TheFreedBossIsOfferedBeforeTheMaskAndClosesOnlyAfterAMoment) {
    ASSERT_NE(Find<game::PopupGetBoss>(), nullptr);
    EXPECT_TRUE(Offer().gameObject().activeInHierarchy());
    EXPECT_TRUE(placements.empty()) << "the mask waits for the offer";
    EXPECT_FALSE(Offer().closeButton->activeSelf());
    EXPECT_TRUE(Offer().getButton->CanClick());
    Frames(125);
    EXPECT_TRUE(Offer().closeButton->activeSelf());
    Offer().CloseOnClick();
    Frames(40);
    EXPECT_EQ(placements, std::vector<std::string>{"inter-win"})
        << "closed unclaimed: the match goes on ending";
    EXPECT_EQ(MainModel::gotBosses, std::vector<int>{0}) << "the boss stays free";
}

// Claimed, the boss joins the collection, which shows it lit among black silhouettes; closing the
// collection goes on with the end of the match.
TEST_F(BossOfferTest, AClaimedBossShowsLitInTheCollection) {
    GameController::GetBoss(3);  // what the watched ad grants
    Frames(40);
    auto* collection = Find<game::PopupBossCollection>();
    ASSERT_NE(collection, nullptr);
    EXPECT_TRUE(collection->gameObject().activeInHierarchy());
    EXPECT_FALSE(Offer().gameObject().activeInHierarchy());
    ASSERT_EQ(collection->items.size(), 6u);
    for (const auto& item : collection->items) {
        const bool lit = item->mySkinIndex == 3;
        EXPECT_EQ(item->itemSkeleton->skeleton()->color, lit ? Color::white() : Color(0, 0, 0, 1))
            << item->mySkinIndex;
    }
    EXPECT_TRUE(placements.empty());
    collection->CloseOnClick();
    Frames(40);
    EXPECT_EQ(placements, std::vector<std::string>{"inter-win"});
}

// A double press decides the offer once: closing locks the claim and the close, a second close is ignored,
// and a second close reaching the HUD anyway closes no second mask.
TEST_F(BossOfferTest, ADoublePressClosesTheOfferOnce) {
    Frames(125);
    Offer().CloseOnClick();
    Offer().CloseOnClick();
    EXPECT_FALSE(Offer().getButton->CanClick()) << "no claim once closed";
    EXPECT_FALSE(Offer().closeButton->GetComponent<Button>()->CanClick());
    Frames(40);
    EXPECT_EQ(closes, 1);
    GameController::CloseBossCollection();
    Frames(1);
    EXPECT_EQ(placements, std::vector<std::string>{"inter-win"});
}

// A claim paid twice (a second grant while the offer shrinks away) shows the collection once, and the
// collection's close pressed twice goes on with the end of the match once.
TEST_F(BossOfferTest, AClaimAndTheCollectionsCloseCountOnce) {
    GameController::GetBoss(3);
    GameController::GetBoss(3);
    Frames(40);
    auto* collection = Find<game::PopupBossCollection>();
    ASSERT_TRUE(collection->gameObject().activeInHierarchy());
    collection->CloseOnClick();
    collection->CloseOnClick();
    Frames(40);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(placements, std::vector<std::string>{"inter-win"});
}

// The light behind the boss turns while the offer shows; every opening starts its turn afresh, killing the
// one before, so reopening never piles up turning tweens.
TEST_F(BossOfferTest, EachOpeningTurnsOneLight) {
    ASSERT_TRUE(Offer().light);
    Frames(40);  // the pop-in is over
    const float before = Offer().light->localEulerAngles().z;
    Frames(30);
    EXPECT_NE(Offer().light->localEulerAngles().z, before) << "the light turns";
    const int tweens = eng->tweens.activeCount();
    for (int i = 0; i < 3; ++i) {
        Offer().gameObject().SetActive(false);
        Offer().gameObject().SetActive(true);
        Frames(40);
    }
    EXPECT_EQ(eng->tweens.activeCount(), tweens);
}

}  // namespace
