#include "ui/menu/coin_display.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "support/model_fixture.h"

using namespace engine;
using game::MainController;
using game::MainModel;

namespace {

class CoinDisplayTest : public test::ModelTest {
protected:
    CoinDisplayTest() {
        MainModel::totalCoin = 100;
        GameObject& go = scene().CreateGameObject("Coins", GameObject::TransformKind::Rect);
        text = &go.AddComponent<Text>();
        display = &go.AddComponent<game::CoinDisplay>();
        display->coinText = *text;
        Frames(1);
    }
    int Shown() const { return std::stoi(text->text); }

    Text* text = nullptr;
    game::CoinDisplay* display = nullptr;
};

TEST_F(CoinDisplayTest, CountsToTheNewTotalOverOneSecond) {
    EXPECT_EQ(text->text, "100");
    MainController::UpdateCoin(60);
    Frames(30);
    EXPECT_GT(Shown(), 110);
    EXPECT_LT(Shown(), 150);
    Frames(31);
    EXPECT_EQ(text->text, "160");
    EXPECT_EQ(display->lastCoinValue, 160);
}

// A second change cuts the first count: the new one starts from the number on screen, not from the first
// count's end or the old total, and ends on the stored total a second later.
TEST_F(CoinDisplayTest, ASecondChangeCountsOnFromTheNumberShown) {
    MainController::UpdateCoin(100);
    Frames(30);
    const int midway = Shown();
    ASSERT_GT(midway, 130);
    ASSERT_LT(midway, 170);
    MainController::UpdateCoin(-50);  // total 150
    Frames(1);
    EXPECT_NEAR(Shown(), midway, 2) << "no jump when the count is cut";
    Frames(30);
    EXPECT_NEAR(Shown(), (midway + 150) / 2, 3);
    Frames(31);
    EXPECT_EQ(text->text, "150");
}

// A counter hidden while the coins change (the shop's, while the shop is closed) shows the stored total as
// soon as it is shown again, not a count left halfway.
TEST_F(CoinDisplayTest, ShownAgainItShowsTheStoredTotalAtOnce) {
    display->gameObject().SetActive(false);
    MainController::UpdateCoin(40);
    Frames(10);
    display->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(text->text, "140");
    EXPECT_EQ(display->lastCoinValue, 140);
}

}  // namespace
