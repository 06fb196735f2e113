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

}  // namespace
