#include "ui/menu/boost_container_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "model/main_model.h"
#include "support/menu_fixture.h"

using namespace engine;
using game::BoosterType;
using game::MainModel;

namespace {

class BoostContainerUITest : public test::MenuTest {
protected:
    game::BoostContainerUI& bar() { return Only<game::BoostContainerUI>(); }
    Button& ButtonOf(int item) {
        return *bar().boostItems[static_cast<size_t>(item)]->gameObject().GetComponent<Button>();
    }
    bool ShowsTaken(int item) {
        Transform& t = *bar().boostItems[static_cast<size_t>(item)];
        return t.GetChild(2).gameObject().activeSelf() && !t.GetChild(1).gameObject().activeSelf();
    }
    static long Held(BoosterType type) {
        return std::count(MainModel::gotBoost.begin(), MainModel::gotBoost.end(), type);
    }
};

// The three items stand for the magnet, the shield and infinite mana, all available on a first visit.
TEST_F(BoostContainerUITest, TakingABoosterMarksItAndGivesItToTheNextMatch) {
    MainModel::hasAds = false;  // granted at once, as the earned reward would
    LoadMenu();
    Frames(1);
    ASSERT_EQ(bar().boostItems.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ShowsTaken(i)) << i;

    ButtonOf(1).Click();
    EXPECT_EQ(Held(BoosterType::Shield), 1);
    EXPECT_TRUE(ShowsTaken(1));
    EXPECT_FALSE(ButtonOf(1).interactable);
    EXPECT_FALSE(ShowsTaken(0));
    EXPECT_FALSE(ShowsTaken(2));

    ButtonOf(1).Click();
    game::MainController::GetBooster(1);  // a second reward for the same item
    EXPECT_EQ(Held(BoosterType::Shield), 1) << "a booster is taken once";
}

// Coming back to the menu before the match has used it, the booster is still shown as taken.
TEST_F(BoostContainerUITest, TheTakenLookFollowsTheBoostersHeldForTheNextMatch) {
    LoadMenu();
    Frames(1);
    game::MainController::GetBooster(2);  // what the "GET_BOOSTER" reward raises
    ASSERT_EQ(Held(BoosterType::InfinityMana), 1);
    LoadMenu();
    Frames(1);
    EXPECT_TRUE(ShowsTaken(2));
    game::MainController::GetBooster(2);
    EXPECT_EQ(Held(BoosterType::InfinityMana), 1);

    MainModel::gotBoost.clear();  // the match used it
    LoadMenu();
    Frames(1);
    EXPECT_FALSE(ShowsTaken(2));
}

// Without a rewarded ad ready (the test boots without the ad network), nothing is granted.
TEST_F(BoostContainerUITest, NoAdNoBooster) {
    MainModel::hasAds = true;
    LoadMenu();
    Frames(1);
    ButtonOf(0).Click();
    EXPECT_TRUE(MainModel::gotBoost.empty());
    EXPECT_FALSE(ShowsTaken(0));
}

}  // namespace
