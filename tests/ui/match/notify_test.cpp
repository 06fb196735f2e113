#include "ui/match/notify.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class NotifyTest : public test::EngineTest {
protected:
    NotifyTest() {
        GameObject& go = scene().CreateGameObject("Notify", GameObject::TransformKind::Rect);
        rect = static_cast<RectTransform*>(&go.transform());
        go.AddComponent<game::Notify>();
        Frames(1);
    }
    float Y() const { return rect->anchoredPosition().y; }
    RectTransform* rect = nullptr;
};

// The banner drops from 900 to 250 in a second, stays half a second, and leaves in another.
TEST_F(NotifyTest, DropsInStaysAndLeaves) {
    game::GameController::ShowNotice();
    EXPECT_FLOAT_EQ(Y(), game::Notify::HIDDEN_Y);
    Frames(61);
    EXPECT_NEAR(Y(), game::Notify::SHOWN_Y, 1);
    Frames(20);
    EXPECT_NEAR(Y(), game::Notify::SHOWN_Y, 1) << "it stays a moment";
    Frames(80);
    EXPECT_NEAR(Y(), game::Notify::HIDDEN_Y, 1);
}

// A second notice during the drop-in cuts it and starts again from the top.
TEST_F(NotifyTest, ASecondNoticeRestartsTheDropIn) {
    game::GameController::ShowNotice();
    Frames(30);
    ASSERT_LT(Y(), game::Notify::HIDDEN_Y - 50);
    game::GameController::ShowNotice();
    EXPECT_FLOAT_EQ(Y(), game::Notify::HIDDEN_Y);
    Frames(61);
    EXPECT_NEAR(Y(), game::Notify::SHOWN_Y, 1);
}

}  // namespace
