#include "ui/match/popup_pause.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_manager.h"
#include "model/main_model.h"
#include "support/model_fixture.h"

using namespace engine;
using game::MainModel;

namespace {

constexpr int MENU = 6;

class PopupPauseTest : public test::ModelTest {
protected:
    PopupPauseTest() {
        SceneManager::Register(MENU, "Menu", [](Scene&) {});
        GameObject& go = scene().CreateGameObject("PopupPause", GameObject::TransformKind::Rect);
        go.SetActive(false);
        popup = &go.AddComponent<game::PopupPause>();
        popup->quitScene = MENU;
    }
    game::PopupPause* popup = nullptr;
};

// It pops in from nothing with an overshoot, in real time: the match's clock may stand still.
TEST_F(PopupPauseTest, PopsInOverHalfASecond) {
    Time::SetTimeScale(0);
    popup->gameObject().SetActive(true);
    Frames(1);
    EXPECT_LT(popup->transform().localScale().x, 0.3f);
    Frames(15);
    EXPECT_GT(popup->transform().localScale().x, 1.0f) << "out-back overshoots";
    Frames(30);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1);
}

// A match quit spends what it started with: the boosters and the bonus race's growth, which belong to it
// alone.
TEST_F(PopupPauseTest, ContinueResumesAndQuitLeavesWithoutTheBoosts) {
    int resumes = 0;
    Subscriptions subscriptions;
    subscriptions.Add(game::GameController::resumeEvent, [&] { ++resumes; });
    popup->gameObject().SetActive(true);
    popup->CloseOnClick();
    EXPECT_EQ(resumes, 1);
    MainModel::gotBoost = {game::BoosterType::Magnet};
    MainModel::playerMBonusScale = 40;
    MainModel::targetPopup = game::PopupType::Shop;
    popup->QuitOnClick();
    Frames(1);
    EXPECT_TRUE(MainModel::gotBoost.empty());
    EXPECT_EQ(MainModel::playerMBonusScale, 0) << "the next match starts at the base size";
    EXPECT_EQ(MainModel::targetPopup, game::PopupType::None);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), MENU);
}

}  // namespace
