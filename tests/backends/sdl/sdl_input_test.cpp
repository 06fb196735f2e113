#include "backends/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/input/input.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "window_fixture.h"

using namespace engine;

namespace {

constexpr SDL_Color SEA{0, 0, 64, 255};

// The window's input turned into the engine's: a name field over the left half of the canvas and a list
// over the right half. SDL events are handed to the input as the window loop hands them over.
class SdlInputTest : public test::WindowTest {
protected:
    SdlInputTest() : WindowTest(480, 270, SEA) {}

    void SetUp() override {
        WindowTest::SetUp();
        if (!window) return;
        input = std::make_unique<backends::sdl::SdlInput>(*window, events, *eng);
        GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        root.AddComponent<Canvas>();
        GameObject& box = Box(root.transform(), {0, 0}, {960, 1080});
        box.AddComponent<Image>();
        field = &box.AddComponent<InputField>();
        field->textComponent = &Box(box.transform(), {0, 0}, {960, 1080}).AddComponent<Text>();
        GameObject& view = Box(root.transform(), {1, 0}, {960, 1080});
        view.AddComponent<Image>();
        view.AddComponent<Mask>();
        list = &view.AddComponent<ScrollRect>();
        content = &static_cast<RectTransform&>(Box(view.transform(), {0, 1}, {960, 4000}).transform());
        list->content = content;
        Frames(1);
    }
    void TearDown() override {
        if (field && field->isFocused()) field->DeactivateInputField();
        input.reset();
        Input::ResetInputAxes();
        WindowTest::TearDown();
    }
    GameObject& Box(Transform& parent, Vector2 anchor, Vector2 size) {
        GameObject& go = scene().CreateGameObject("box", GameObject::TransformKind::Rect);
        go.transform().SetParent(&parent, false);
        auto& rect = static_cast<RectTransform&>(go.transform());
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(size);
        return go;
    }
    void Key(SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        input->Handle(e);
    }
    void Typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        input->Handle(e);
    }
    // A click of the mouse at a window point (pixels from the top left).
    void Click(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.state = SDL_PRESSED;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        input->Handle(e);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        input->Handle(e);
    }
    void Wheel(int x, int y, float notches) {
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = x;
        move.motion.y = y;
        input->Handle(move);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        input->Handle(e);
    }

    EventSystem events;
    std::unique_ptr<backends::sdl::SdlInput> input;
    InputField* field = nullptr;
    ScrollRect* list = nullptr;
    RectTransform* content = nullptr;
};

// While the field is edited the keys and the typed text are the field's: Space neither boosts nor
// reaches Input; once the edit ends, Space is the game's again.
TEST_F(SdlInputTest, AFieldBeingEditedKeepsTheKeysFromTheGame) {
    Click(100, 135);
    ASSERT_TRUE(field->isFocused());
    Key(SDL_SCANCODE_SPACE, true);
    Typed("a ");
    Typed("\xC3\xA9");
    Key(SDL_SCANCODE_SPACE, false);
    Key(SDL_SCANCODE_LEFT, true, KMOD_LSHIFT);
    Key(SDL_SCANCODE_LEFT, false);
    Key(SDL_SCANCODE_DELETE, true);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_EQ(field->text, "a ");
    Key(SDL_SCANCODE_RETURN, true);
    EXPECT_FALSE(field->isFocused());
    Key(SDL_SCANCODE_SPACE, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

// The wheel over the list scrolls it and is seen by Input; over the field it scrolls nothing.
TEST_F(SdlInputTest, TheWheelScrollsTheListUnderTheMouse) {
    Wheel(360, 135, -2);
    EXPECT_NEAR(content->anchoredPosition().y, 2 * list->scrollSensitivity, 1e-3);
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -2}));
    Wheel(100, 135, -2);
    EXPECT_NEAR(content->anchoredPosition().y, 2 * list->scrollSensitivity, 1e-3);
}

}  // namespace
