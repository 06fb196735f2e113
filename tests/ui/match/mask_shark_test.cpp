#include "ui/match/mask_shark.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/time/time.h"
#include "model/main_model.h"
#include "support/model_fixture.h"

using namespace engine;
using game::GameController;
using game::MainController;
using game::MainModel;

namespace {

// The mask with its two jaws, closed at y 0 and open 1200 away, and what it reports through the hub.
class MaskSharkTest : public test::ModelTest {
protected:
    MaskSharkTest() {
        GameObject& holder = scene().CreateGameObject("MaskShark", GameObject::TransformKind::Rect);
        mask = &holder.AddComponent<game::MaskShark>();
        for (Ref<RectTransform>* jaw : {&mask->topImgae, &mask->bottomImage}) {
            GameObject& go = scene().CreateGameObject("Jaw", GameObject::TransformKind::Rect);
            go.transform().SetParent(&holder.transform(), false);
            *jaw = static_cast<RectTransform&>(go.transform());
        }
        mask->deltaPos = 1200;
        subscriptions.Add(GameController::maskMoveCompleteEvent,
                          [this](bool shown, const std::string& name) { reports.emplace_back(shown, name); });
        Frames(1);
    }

    game::MaskShark* mask = nullptr;
    std::vector<std::pair<bool, std::string>> reports;
    Subscriptions subscriptions;
};

// Closing reports after 1 s with the placement it carries, opening after 1.1 s with its empty name; the
// jaws cover the screen once closed and are out of the way once open.
TEST_F(MaskSharkTest, ClosingReportsAfterASecondAndOpeningAfterOnePointOne) {
    const struct {
        bool close;
        const char* name;
        int silentFrames;  // frames before the report is due
        float topY;        // where the top jaw rests after the move
    } cases[] = {{true, "inter-lose", 59, 0}, {false, "", 65, 1200}};
    for (const auto& c : cases) {
        reports.clear();
        MainController::ShowHideMask(c.close, c.name);
        Frames(c.silentFrames);
        EXPECT_TRUE(reports.empty()) << c.close;
        Frames(2);
        ASSERT_EQ(reports.size(), 1u) << c.close;
        EXPECT_EQ(reports[0], std::make_pair(c.close, std::string(c.name)));
        EXPECT_FLOAT_EQ(mask->topImgae->anchoredPosition().y, c.topY);
        EXPECT_FLOAT_EQ(mask->bottomImage->anchoredPosition().y, -c.topY);
    }
}

// The mask moves in game time: with the game standing still (no connection) it never reports, and it goes
// on where it was when the game runs again. Every closing counts toward the passive-bot rule.
TEST_F(MaskSharkTest, NeverReportsWhileTheGameStandsStill) {
    const int losses = MainModel::loseCounter;
    MainController::ShowHideMask(true, "inter-win");
    EXPECT_EQ(MainModel::loseCounter, losses + 1);
    Frames(30);
    Time::SetTimeScale(0);
    Frames(600);
    EXPECT_TRUE(reports.empty());
    Time::SetTimeScale(1);
    Frames(32);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
