#include "ui/match/controls_fade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/press_button.h"
#include "scenes/ui_builder.h"
#include "support/engine_fixture.h"

using namespace engine;
using game::ControlsFade;
using game::UiBuilder;

namespace {

constexpr int SECOND = 60;

// The arena's controls in small: a stick with its knob and a boost button under one holder, the knob drawn
// half clear as built.
class ControlsFadeTest : public test::EngineTest {
protected:
    ControlsFadeTest() {
        Input::ResetInputAxes();
        GameObject& holder = scene().CreateGameObject("Controls", GameObject::TransformKind::Rect);
        auto& root = static_cast<RectTransform&>(holder.transform());
        Image& base = UiBuilder::Picture(scene(), "Joystick", root, {0, 0}, {200, 200}, {320, 320}, "");
        stick = &base.gameObject().AddComponent<Joystick>();
        knob =
            &UiBuilder::Picture(scene(), "Handle", *base.rectTransform(), {0.5f, 0.5f}, {}, {140, 140}, "");
        knob->color.a = 0.5f;
        Image& boost = UiBuilder::Picture(scene(), "SpeedButton", root, {1, 0}, {-200, 200}, {220, 220}, "");
        button = &boost.gameObject().AddComponent<PressButton>();
        buttonImage = &boost;
        fade = &holder.AddComponent<ControlsFade>();
        fade->joystick = *stick;
        fade->button = *button;
        Frames(1);
    }
    ~ControlsFadeTest() override { Input::ResetInputAxes(); }

    // Plays `seconds` with `device`, reported every frame as a window reports a player's input.
    void Play(InputDevice device, float seconds) {
        for (long i = 0; i < std::lround(seconds * SECOND); ++i) {
            Input::NoteDevice(device);
            Frames(1);
        }
    }

    Joystick* stick = nullptr;
    PressButton* button = nullptr;
    Image* knob = nullptr;
    Image* buttonImage = nullptr;
    ControlsFade* fade = nullptr;
};

// Only play without touch for longer than the delay fades them; then they go over the fade's duration.
TEST_F(ControlsFadeTest, FadeAfterAFewSecondsOfPlayWithoutTouch) {
    const struct {
        InputDevice device;
        float seconds;
        float shown;
    } cases[] = {{InputDevice::None, 10, 1},       {InputDevice::Touch, 10, 1},
                 {InputDevice::Keyboard, 2.5f, 1}, {InputDevice::Keyboard, 3.25f, 0.5f},
                 {InputDevice::Keyboard, 4, 0},    {InputDevice::Mouse, 4, 0},
                 {InputDevice::Gamepad, 4, 0}};
    for (const auto& c : cases) {
        Play(InputDevice::Touch, 0.1f);
        ASSERT_FLOAT_EQ(fade->visibility(), 1);
        Play(c.device, c.seconds);
        const std::string what =
            std::to_string(static_cast<int>(c.device)) + " for " + std::to_string(c.seconds);
        EXPECT_NEAR(fade->visibility(), c.shown, 0.04f) << what;
        EXPECT_NEAR(knob->color.a, 0.5f * c.shown, 0.02f) << what << ": the knob keeps its own alpha";
        EXPECT_NEAR(buttonImage->color.a, c.shown, 0.04f) << what;
    }
}

// A touch shows them at once, and so does a pointer holding the stick or the button; faded, both still work.
TEST_F(ControlsFadeTest, ATouchOrAHeldControlShowsThemAtOnce) {
    Play(InputDevice::Keyboard, 5);
    ASSERT_FLOAT_EQ(fade->visibility(), 0);
    auto* rect = static_cast<RectTransform*>(&stick->transform());
    stick->PointerDown(rect->rect().center() + Vector2{60, 0});
    EXPECT_GT(stick->Horizontal(), 0) << "the faded stick still steers";
    Play(InputDevice::Mouse, 1.0f / SECOND);
    EXPECT_FLOAT_EQ(fade->visibility(), 1) << "shown while the stick is held";
    stick->PointerUp();
    Play(InputDevice::Mouse, 5);
    ASSERT_FLOAT_EQ(fade->visibility(), 0);
    button->Press();
    EXPECT_TRUE(button->isPressed()) << "the faded button still presses";
    Play(InputDevice::Mouse, 1.0f / SECOND);
    EXPECT_FLOAT_EQ(fade->visibility(), 1);
    button->Release();
    Play(InputDevice::Gamepad, 5);
    ASSERT_FLOAT_EQ(fade->visibility(), 0);
    Play(InputDevice::Touch, 1.0f / SECOND);
    EXPECT_FLOAT_EQ(fade->visibility(), 1) << "one frame after the touch";
}

}  // namespace
