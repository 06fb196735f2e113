// The window's input as a player meets it: real SDL events pushed into SDL's queue (keys, the mouse, the
// wheel, fingers) and a gamepad driven through SDL's virtual joystick, read by the window's own input path
// (SdlInput::Poll, once a frame before the engine steps) into an arena booted as the game boots it. The
// checks read what the game sees: the stick the player's fish steers by, the boost, the pause popup and its
// focus, the mouse steering and the on-screen controls' fade.
#include "backends/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "core/mouse_steering.h"
#include "core/player.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "model/main_model.h"
#include "scenes/arena_scene.h"
#include "scenes/menu_scene.h"
#include "support/game_boot.h"
#include "support/results_exit.h"
#include "ui/match/controls_fade.h"
#include "ui/match/ingame_canvas.h"
#include "window_fixture.h"

using namespace engine;
using game::GameController;

namespace {

constexpr int WIDTH = 960;
constexpr int HEIGHT = 540;
// The mouse the test moves; the display's own pointer reports as mouse 0.
constexpr Uint32 TEST_MOUSE = 7;

// The tests' windows share one display (`xvfb-run -a ctest -j N`): focus moves between them and the display's
// pointer enters them as they open. Only what the test pushes (and the virtual pad's events) may reach the
// input under test.
int KeepTestEvents(void*, SDL_Event* event) {
    switch (event->type) {
        case SDL_WINDOWEVENT:
            return 0;
        case SDL_MOUSEMOTION:
            return event->motion.which == TEST_MOUSE;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event->button.which == TEST_MOUSE;
        case SDL_MOUSEWHEEL:
            return event->wheel.which == TEST_MOUSE;
        default:
            return 1;
    }
}

template <class T>
T& Only(Scene& scene) {
    std::vector<T*> found = scene.FindObjectsOfType<T>();
    EXPECT_EQ(found.size(), 1u);
    if (found.empty()) throw std::logic_error("the arena lacks a part the test reads");
    return *found.front();
}

class SdlInputTest : public test::WindowTest {
protected:
    SdlInputTest() : WindowTest(WIDTH, HEIGHT, SDL_Color{0, 0, 0, 255}) {}

    void SetUp() override {
        // The test's window may not hold the focus; the pad's events must reach it all the same.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        WindowTest::SetUp();
        if (IsSkipped()) return;
        SDL_SetEventFilter(KeepTestEvents, nullptr);
        Input::ResetInputAxes();
        test::BootToArena(*eng, test::HeadlessStart(77));
        input = std::make_unique<backends::sdl::SdlInput>(*window, events, *eng);
        subscriptions.Add(GameController::slideEvent,
                          [this](float, bool isSlide) { slides.push_back(isSlide); });
        MouseTo(WIDTH - 1, HEIGHT - 1);  // where the pointer rests as the window opens: not yet play
        Step(2);
    }
    void TearDown() override {
        if (pad) SDL_JoystickClose(pad);
        if (padIndex >= 0) SDL_JoystickDetachVirtual(padIndex);
        input.reset();
        SDL_SetEventFilter(nullptr, nullptr);
        subscriptions.Clear();
        Input::ResetInputAxes();
        WindowTest::TearDown();
    }

    // Frames as the window runs them: the events waiting first, then the engine's step.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            input->Poll();
            Frames(1);
        }
    }

    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void Key(SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = SDL_GetWindowID(window->window());
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        Push(e);
    }
    // A press and release, each seen by its own frame.
    void Tap(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
        Key(code, true, mod);
        Step(1);
        Key(code, false, mod);
        Step(1);
    }
    // The mouse at (x, y) in window points from the top-left corner, as SDL counts them.
    void MouseTo(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window->window());
        e.motion.which = TEST_MOUSE;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    void MouseButton(int x, int y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window->window());
        e.button.which = TEST_MOUSE;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void Wheel(int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(window->window());
        e.wheel.which = TEST_MOUSE;
        e.wheel.y = y;
        Push(e);
    }
    // A finger at (x, y) in window points from the top-left corner.
    void Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 5;
        e.tfinger.x = x / WIDTH;
        e.tfinger.y = y / HEIGHT;
        e.tfinger.pressure = 1;
        Push(e);
    }

    // A gamepad plugged in: SDL's virtual joystick, opened by the window's input as a game controller.
    bool PlugPad() {
        padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
        if (padIndex < 0) return false;
        pad = SDL_JoystickOpen(padIndex);
        Step(1);
        return pad && SDL_IsGameController(padIndex);
    }
    void PadButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
        Step(1);
    }
    void PadAxis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(pad, axis, value);
        Step(1);
    }

    Joystick& stick() { return Only<Joystick>(scene()); }
    GameObject& pausePopup() { return *Only<game::IngameCanvas>(scene()).popupPause; }
    float fade() { return Only<game::ControlsFade>(scene()).visibility(); }
    // Screen pixels from the lower-left corner -> window points from the top-left corner, as SDL counts.
    Vector2 WindowPoint(Vector2 screen) const {
        return {screen.x / window->PixelsPerPointX(),
                (static_cast<float>(window->pixelHeight()) - screen.y) / window->PixelsPerPointY()};
    }
    Vector2 FishOnWindow() {
        Vector3 at = Camera::main()->WorldToScreenPoint(Only<game::Player>(scene()).transform().position());
        return WindowPoint({at.x, at.y});
    }
    // The middle of a UI object on the window.
    Vector2 OnWindow(const std::string& name) {
        GameObject* object = scene().Find(name);
        if (!object) {
            ADD_FAILURE() << "no " << name;
            return {};
        }
        const auto& rect = static_cast<const RectTransform&>(object->transform());
        const Canvas& canvas = *object->GetComponentInParent<Canvas>();
        Vector2 world = rect.localToWorldMatrix().MultiplyPoint(rect.rect().center());
        return WindowPoint(canvas.WorldToCanvasMatrix().MultiplyPoint(world) * canvas.scaleFactor());
    }
    void FingerAt(Uint32 type, Vector2 at) { Finger(type, at.x, at.y); }
    void MouseButtonAt(Vector2 at, bool down) {
        MouseButton(static_cast<int>(at.x), static_cast<int>(at.y), down);
    }
    void MouseToPoint(Vector2 at) { MouseTo(static_cast<int>(at.x), static_cast<int>(at.y)); }

    EventSystem events;
    std::unique_ptr<backends::sdl::SdlInput> input;
    Subscriptions subscriptions;
    std::vector<bool> slides;  // every Slide (true) and EndSlide (false) raised
    int padIndex = -1;
    SDL_Joystick* pad = nullptr;
};

void ExpectDirection(Vector2 seen, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(seen.x, expected.x, 0.05f) << what;
    EXPECT_NEAR(seen.y, expected.y, 0.05f) << what;
}

constexpr float DIAGONAL = 0.70710678f;

// WASD and the arrows push the stick the fish steers by, two keys giving the diagonal; letting go leaves it.
TEST_F(SdlInputTest, KeysSteerTheFish) {
    const struct {
        std::vector<SDL_Scancode> keys;
        Vector2 direction;
    } cases[] = {{{SDL_SCANCODE_D}, {1, 0}},
                 {{SDL_SCANCODE_A}, {-1, 0}},
                 {{SDL_SCANCODE_W}, {0, 1}},
                 {{SDL_SCANCODE_DOWN}, {0, -1}},
                 {{SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT}, {DIAGONAL, DIAGONAL}},
                 {{SDL_SCANCODE_S, SDL_SCANCODE_A}, {-DIAGONAL, -DIAGONAL}},
                 {{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, {0, 0}}};
    for (const auto& c : cases) {
        for (SDL_Scancode key : c.keys) Key(key, true);
        Step(2);
        const std::string what = SDL_GetScancodeName(c.keys.front());
        ExpectDirection(stick().Direction(), c.direction, what);
        for (SDL_Scancode key : c.keys) Key(key, false);
        Step(1);
        ExpectDirection(stick().Direction(), {0, 0}, what + " released");
    }
    Key(SDL_SCANCODE_D, true);
    Step(30);
    const Vector3 before = Only<game::Player>(scene()).transform().position();
    Step(30);
    EXPECT_GT(Only<game::Player>(scene()).transform().position().x, before.x + 1) << "the fish swims right";
    Key(SDL_SCANCODE_D, false);
}

// Space and 0 boost while held; the boost ends with the key.
// A new player's first launch in the window: the loading screen opens the tutorial, a click anywhere begins
// it, the keys move the fish and Space boosts it, and each wait of the guide moves on with them to the match.
TEST_F(SdlInputTest, AFirstLaunchPlaysTheTutorialWithTheMouseAndTheKeys) {
    std::vector<int> steps;
    subscriptions.Add(GameController::tutorialStepCompleteEvent,
                      [&steps](int step) { steps.push_back(step); });
    test::BootToFirstScene(*eng, test::FirstRunStart(78));
    Step(4 * 60);
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex(), game::ArenaScene::BUILD_INDEX);
    ASSERT_FALSE(Only<game::Player>(scene()).gameObject().activeSelf());
    // On the fish, in the middle of the screen, where the mouse leaves it swimming the way it heads.
    MouseTo(WIDTH / 2, HEIGHT / 2);
    MouseButton(WIDTH / 2, HEIGHT / 2, true);
    Step(2);
    MouseButton(WIDTH / 2, HEIGHT / 2, false);
    Step(70);
    ASSERT_EQ(steps, std::vector<int>{0}) << "the click ended the intro";
    Key(SDL_SCANCODE_D, true);
    Step(10);
    Key(SDL_SCANCODE_D, false);
    Step(1);
    ASSERT_EQ(steps, (std::vector<int>{0, 1})) << "the keys moved the fish";
    Step(3 * 60 + 5);
    ASSERT_EQ(steps, (std::vector<int>{0, 1, 2}));
    Tap(SDL_SCANCODE_SPACE);
    ASSERT_EQ(steps, (std::vector<int>{0, 1, 2, 3})) << "Space boosted";
    Step(5 * 60 + 30);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(game::MainModel::tutorialDone);
}

TEST_F(SdlInputTest, BoostKeysBoostWhileHeld) {
    for (SDL_Scancode key : {SDL_SCANCODE_SPACE, SDL_SCANCODE_0}) {
        slides.clear();
        Key(key, true);
        Step(3);
        EXPECT_EQ(slides, std::vector<bool>{true}) << SDL_GetScancodeName(key);
        Key(key, false);
        Step(1);
        EXPECT_EQ(slides, (std::vector<bool>{true, false})) << SDL_GetScancodeName(key);
    }
}

// Escape and P open the pause during a match; pressed again in the popup they are its back action.
TEST_F(SdlInputTest, PauseKeysOpenThePauseAndCloseIt) {
    for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P}) {
        const std::string what = SDL_GetScancodeName(key);
        ASSERT_FALSE(pausePopup().activeSelf()) << what;
        Tap(key);
        EXPECT_TRUE(pausePopup().activeSelf()) << what << " pauses";
        Tap(key);
        EXPECT_FALSE(pausePopup().activeSelf()) << what << " goes back to the match";
        Step(2);
        EXPECT_FALSE(pausePopup().activeSelf()) << what << " does not pause again on its own";
    }
}

// In the pause popup Tab moves the focus and Enter presses the focused button: Continue (focused first)
// back to the match.
TEST_F(SdlInputTest, TabAndEnterWorkThePausePopup) {
    Tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(pausePopup().activeSelf());
    Step(2);
    ASSERT_NE(FocusGroup::Top(), nullptr);
    ASSERT_NE(FocusGroup::Top()->focused(), nullptr);
    EXPECT_EQ(FocusGroup::Top()->focused()->gameObject().name(), "Continue");
    Tap(SDL_SCANCODE_TAB);
    EXPECT_EQ(FocusGroup::Top()->focused()->gameObject().name(), "Quit");
    Tap(SDL_SCANCODE_TAB, KMOD_LSHIFT);
    EXPECT_EQ(FocusGroup::Top()->focused()->gameObject().name(), "Continue");
    slides.clear();
    Tap(SDL_SCANCODE_RETURN);
    Step(1);
    EXPECT_FALSE(pausePopup().activeSelf());
    Tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(slides, (std::vector<bool>{true, false})) << "with the popup gone Space boosts again";
}

// The mouse over the arena steers the fish toward the pointer; close to the fish it lets go; over a button
// it leaves the pointer to the UI; the left button held on the arena boosts.
TEST_F(SdlInputTest, TheMouseSteersTowardThePointerAndBoostsWhileHeld) {
    const struct {
        Vector2 offset;  // from the fish, window points (y down)
        Vector2 direction;
        bool steering;
    } cases[] = {{{200, 0}, {1, 0}, true},
                 {{0, -150}, {0, 1}, true},
                 {{-120, 120}, {-DIAGONAL, -DIAGONAL}, true},
                 {{10, 8}, {0, 0}, true}};  // the dead zone round the fish
    game::MouseSteering& mouse = Only<game::MouseSteering>(scene());
    for (const auto& c : cases) {
        const Vector2 fish = FishOnWindow();
        MouseTo(static_cast<int>(fish.x + c.offset.x), static_cast<int>(fish.y + c.offset.y));
        Step(1);
        const std::string what = std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y);
        EXPECT_EQ(mouse.isSteering(), c.steering) << what;
        ExpectDirection(stick().Direction(), c.direction, what);
    }
    const Vector2 fish = FishOnWindow();
    const Vector2 aim{fish.x + 200, fish.y};
    MouseToPoint(aim);
    MouseButtonAt(aim, true);
    Step(3);
    EXPECT_EQ(slides, std::vector<bool>{true}) << "held on the arena: boost";
    MouseButtonAt(aim, false);
    Step(1);
    EXPECT_EQ(slides, (std::vector<bool>{true, false})) << "let go: the boost ends";

    // Over the pause button the pointer belongs to the UI: the stick is let go, and a click pauses, not
    // boosts.
    slides.clear();
    MouseToPoint(aim);
    Step(1);
    const Vector2 pause = OnWindow("PauseButton");
    MouseToPoint(pause);
    Step(1);
    EXPECT_FALSE(mouse.isSteering());
    ExpectDirection(stick().Direction(), {0, 0}, "over the pause button");
    MouseButtonAt(pause, true);
    Step(1);
    MouseButtonAt(pause, false);
    Step(1);
    EXPECT_TRUE(pausePopup().activeSelf()) << "the click reached the pause button";
    EXPECT_TRUE(slides.empty()) << "a click on a button is no boost";
    // With the popup open its dimmer covers the arena: the mouse does not steer the fish behind it.
    MouseToPoint(aim);
    Step(1);
    EXPECT_FALSE(mouse.isSteering());
}

// A finger drags the on-screen stick and holds the boost button; the stick lets go with the finger.
TEST_F(SdlInputTest, FingersWorkTheStickAndTheBoostButton) {
    const Vector2 centre = OnWindow("Joystick");
    FingerAt(SDL_FINGERDOWN, centre);
    Step(1);
    FingerAt(SDL_FINGERMOTION, {centre.x, centre.y - 40});
    Step(1);
    EXPECT_GT(stick().Vertical(), 0.3f) << "dragged up";
    EXPECT_NEAR(stick().Horizontal(), 0, 0.05f);
    FingerAt(SDL_FINGERUP, {centre.x, centre.y - 40});
    Step(1);
    ExpectDirection(stick().Direction(), {0, 0}, "lifted");
    const Vector2 button = OnWindow("SpeedButton");
    FingerAt(SDL_FINGERDOWN, button);
    Step(2);
    EXPECT_EQ(slides, std::vector<bool>{true});
    FingerAt(SDL_FINGERUP, button);
    Step(1);
    EXPECT_EQ(slides, (std::vector<bool>{true, false}));
}

// The pad: the left stick steers (SDL's y grows downward, the game's upward), A and the right trigger boost,
// Start pauses and, with the popup open, goes back like B.
TEST_F(SdlInputTest, TheGamepadSteersBoostsAndPauses) {
    ASSERT_TRUE(PlugPad()) << SDL_GetError();
    const struct {
        Sint16 x, y;
        Vector2 direction;
    } pushes[] = {{32767, 0, {1, 0}}, {0, -32767, {0, 1}}, {-32767, 0, {-1, 0}}, {2000, -2000, {0, 0}}};
    for (const auto& p : pushes) {
        PadAxis(SDL_CONTROLLER_AXIS_LEFTX, p.x);
        PadAxis(SDL_CONTROLLER_AXIS_LEFTY, p.y);
        ExpectDirection(stick().Direction(), p.direction, std::to_string(p.x) + ", " + std::to_string(p.y));
    }
    PadButton(SDL_CONTROLLER_BUTTON_A, true);
    PadButton(SDL_CONTROLLER_BUTTON_A, false);
    PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
            -32768);  // the virtual trigger rests at the bottom of its range
    EXPECT_EQ(slides, (std::vector<bool>{true, false, true, false}));
    for (SDL_GameControllerButton back : {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_B}) {
        PadButton(SDL_CONTROLLER_BUTTON_START, true);
        PadButton(SDL_CONTROLLER_BUTTON_START, false);
        EXPECT_TRUE(pausePopup().activeSelf()) << "Start pauses";
        PadButton(back, true);
        PadButton(back, false);
        EXPECT_FALSE(pausePopup().activeSelf()) << SDL_GameControllerGetStringForButton(back) << " goes back";
    }
}

// Shown at first; after a few seconds of keyboard play the stick and the boost button fade away, still
// working: a finger on the faded stick both brings them back at once and steers.
TEST_F(SdlInputTest, TheOnScreenControlsFadeWithoutTouchAndComeBackOnATouch) {
    EXPECT_FLOAT_EQ(fade(), 1);
    Tap(SDL_SCANCODE_D);
    Step(60);
    EXPECT_FLOAT_EQ(fade(), 1) << "a second of keyboard play";
    Step(240);
    EXPECT_FLOAT_EQ(fade(), 0) << "five seconds of keyboard play";
    EXPECT_FLOAT_EQ(scene().Find("Joystick")->GetComponent<Image>()->color.a, 0)
        << "the stick is drawn clear";
    const Vector2 centre = OnWindow("Joystick");
    FingerAt(SDL_FINGERDOWN, centre);
    Step(1);
    FingerAt(SDL_FINGERMOTION, {centre.x + 40, centre.y});
    Step(1);
    EXPECT_FLOAT_EQ(fade(), 1) << "a touch shows them at once";
    EXPECT_GT(stick().Horizontal(), 0.3f) << "the faded stick took the finger";
    FingerAt(SDL_FINGERUP, centre);
    Step(1);
}

// Faded by mouse play, the boost button still takes a click, and shows again while it is held.
TEST_F(SdlInputTest, TheFadedBoostButtonStillTakesTheMouse) {
    const Vector2 fish = FishOnWindow();
    MouseTo(static_cast<int>(fish.x + 200), static_cast<int>(fish.y));
    Step(240);
    ASSERT_FLOAT_EQ(fade(), 0);
    const Vector2 button = OnWindow("SpeedButton");
    MouseToPoint(button);
    MouseButtonAt(button, true);
    Step(2);
    EXPECT_EQ(slides, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(fade(), 1);
    MouseButtonAt(button, false);
    Step(1);
    EXPECT_EQ(slides, (std::vector<bool>{true, false}));
}

// Any other device takes over from the mouse at once, and the mouse takes over again when it moves.
TEST_F(SdlInputTest, TheLastDeviceUsedSteers) {
    const Vector2 fish = FishOnWindow();
    MouseTo(static_cast<int>(fish.x), static_cast<int>(fish.y - 200));
    Step(1);
    ExpectDirection(stick().Direction(), {0, 1}, "mouse above the fish");
    Key(SDL_SCANCODE_A, true);
    Step(3);
    ExpectDirection(stick().Direction(), {-1, 0}, "the keys take over");
    Key(SDL_SCANCODE_A, false);
    Step(1);
    ExpectDirection(stick().Direction(), {0, 0}, "keys let go");
    MouseTo(static_cast<int>(fish.x + 200), static_cast<int>(fish.y));
    Step(1);
    ExpectDirection(stick().Direction(), {1, 0}, "the mouse again");
}

// The next match takes the same input: the first ends by the clock, Retry on the results leads to the menu,
// whose lobby starts the next, and there the mouse steers the new fish, the controls show again and P pauses
// the new match.
TEST_F(SdlInputTest, TheNextMatchTakesTheSameInput) {
    Ref<game::IngameCanvas> first = &Only<game::IngameCanvas>(scene());
    Tap(SDL_SCANCODE_D);
    Step(240);
    ASSERT_FLOAT_EQ(fade(), 0) << "faded by keyboard play";
    GameController::Win();
    Step(120);  // the mask closes over the end of the match
    test::RetryFromResults(scene(), [this](int n) { Step(n); });
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex(), game::MenuScene::BUILD_INDEX);
    eng->sceneManager.LoadSceneNow(game::ArenaScene::BUILD_INDEX);
    Step(3);
    ASSERT_FALSE(first) << "a new match was loaded";
    EXPECT_FLOAT_EQ(fade(), 1);
    const Vector2 fish = FishOnWindow();
    MouseTo(static_cast<int>(fish.x), static_cast<int>(fish.y - 200));
    Step(1);
    ExpectDirection(stick().Direction(), {0, 1}, "the mouse in the new match");
    Tap(SDL_SCANCODE_P);
    EXPECT_TRUE(pausePopup().activeSelf());
}

// A wheel turn over the arena is not play: it neither steers nor boosts nor pauses.
TEST_F(SdlInputTest, TheWheelDoesNotPlay) {
    Wheel(3);
    Wheel(-3);
    Step(3);
    ExpectDirection(stick().Direction(), {0, 0}, "wheel");
    EXPECT_TRUE(slides.empty());
    EXPECT_FALSE(pausePopup().activeSelf());
}

}  // namespace
