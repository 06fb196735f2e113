#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class ButtonTest : public test::EngineTest {
protected:
    ButtonTest() {
        GameObject& go = scene().CreateGameObject("Button", GameObject::TransformKind::Rect);
        graphic = &go.AddComponent<Image>();
        graphic->color = ORANGE;
        button = &go.AddComponent<Button>();
        button->targetGraphic = graphic;
        connection = button->onClick.Add([this] { ++clicks; });
    }
    float Scale() const { return button->transform().localScale().x; }

    static constexpr Color ORANGE{1, 0.5f, 0.1f, 1};
    Image* graphic = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    Connection connection;
};

// The press shrinks the button a little over real time and the release brings it back, also while the
// game's clock stands still behind a popup.
TEST_F(ButtonTest, APressShrinksTheButtonAndTheReleaseRestoresIt) {
    Time::SetTimeScale(0);
    button->PointerDown();
    Frames(10);
    EXPECT_NEAR(Scale(), button->pressedScale, 1e-4);
    button->PointerUp(true);
    Frames(10);
    EXPECT_NEAR(Scale(), 1, 1e-4);
    EXPECT_EQ(clicks, 1);
}

// Disabled, the button keeps its own colour under a grey tint and gets it back when enabled again; it
// neither presses nor clicks.
TEST_F(ButtonTest, ADisabledButtonLooksDisabledAndDoesNothing) {
    button->interactable = false;
    Frames(1);
    EXPECT_EQ(graphic->color, ORANGE * button->disabledTint);
    button->PointerDown();
    button->Click();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    Frames(1);
    EXPECT_EQ(graphic->color, ORANGE);
}

// Hiding a pressed, focused button lets go of both: no click, full size, no rim left behind.
TEST_F(ButtonTest, HidingAButtonLetsGoOfItsPressAndFocus) {
    GameObject& rim = scene().CreateGameObject("Rim");
    rim.transform().SetParent(&button->transform(), false);
    button->focusMark = rim;
    button->SetFocused(true);
    button->PointerDown();
    Frames(10);
    button->gameObject().SetActive(false);
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(button->isFocused());
    EXPECT_FALSE(rim.activeSelf());
    EXPECT_NEAR(Scale(), 1, 1e-4);
    button->gameObject().SetActive(true);
    button->PointerUp(true);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
