#include "core/mouse_steering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.h"
#include "core/input_controller.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "model/main_model.h"
#include "scenes/ui_builder.h"
#include "support/model_fixture.h"

using namespace engine;
using game::GameController;
using game::MouseSteering;

namespace {

constexpr int WIDTH = 960;
constexpr int HEIGHT = 540;
constexpr Vector2 FISH_ON_SCREEN{WIDTH / 2.0f, HEIGHT / 2.0f};
constexpr float DIAGONAL = 0.70710678f;

// A camera on the player's fish (so the fish is in the middle of a 960 x 540 screen), the stick, the boost's
// controller, and a panel of the UI in the top-right corner of the canvas.
class MouseSteeringTest : public test::ModelTest {
protected:
    MouseSteeringTest() {
        game::MainModel::tutorialDone = game::MainModel::firstSlide = true;
        Input::ResetInputAxes();
        GameObject& eye = scene().CreateGameObject("camera");
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>().SetPixelSize(WIDTH, HEIGHT);
        GameObject& canvasObject = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        Canvas& canvas = canvasObject.AddComponent<Canvas>();
        auto& root = static_cast<RectTransform&>(canvasObject.transform());
        game::UiBuilder::Picture(scene(), "Panel", root, {1, 1}, {-300, -150}, {400, 200}, "");
        GameObject& stickObject = scene().CreateGameObject("joystick", GameObject::TransformKind::Rect);
        stickRect = &static_cast<RectTransform&>(stickObject.transform());
        stickRect->SetSizeDelta({200, 200});
        stick = &stickObject.AddComponent<Joystick>();
        auto& input = scene().CreateGameObject("input").AddComponent<game::InputController>();
        steering = &scene().CreateGameObject("mouse").AddComponent<MouseSteering>();
        steering->joystick = *stick;
        steering->fish = scene().CreateGameObject("fish").transform();
        steering->input = input;
        slideRecorder = GameController::slideEvent.Add([this](float, bool on) { slides.push_back(on); });
        Frames(1);
        canvas.Refresh(WIDTH, HEIGHT);  // the window's size (switching on fitted it to the platform's screen)
        scale = canvas.scaleFactor();
    }
    ~MouseSteeringTest() override { Input::ResetInputAxes(); }

    // The mouse moved to `screen` (pixels from the lower-left corner), then a frame.
    void Point(Vector2 screen, InputDevice device = InputDevice::Mouse) {
        Input::SetMousePosition(screen);
        Input::NoteDevice(device);
        Frames(1);
    }
    void Button(bool down) {
        Input::SetMouseButton(0, down);
        Frames(1);
    }
    // Where the panel of the UI lies on the screen.
    Vector2 OnThePanel() const { return {WIDTH - 300 * scale, HEIGHT - 150 * scale}; }

    float scale = 1;
    RectTransform* stickRect = nullptr;
    Joystick* stick = nullptr;
    MouseSteering* steering = nullptr;
    std::vector<bool> slides;  // Slide (true) and EndSlide (false), in order
    Connection slideRecorder;
};

void ExpectDirection(Vector2 seen, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(seen.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(seen.y, expected.y, 1e-3f) << what;
}

// Toward the pointer, as a full push whatever the distance; inside the dead zone (6 % of 540 pixels) the
// stick is let go.
TEST_F(MouseSteeringTest, PushesTheStickFromTheFishTowardThePointer) {
    const struct {
        Vector2 offset;
        Vector2 direction;
    } cases[] = {{{300, 0}, {1, 0}},   {{0, 40}, {0, 1}},  {{-100, -100}, {-DIAGONAL, -DIAGONAL}},
                 {{0, -200}, {0, -1}}, {{20, 20}, {0, 0}}, {{-32, 0}, {0, 0}},
                 {{-33, 0}, {-1, 0}}};
    for (const auto& c : cases) {
        Point(FISH_ON_SCREEN + c.offset);
        const std::string what = std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y);
        EXPECT_TRUE(steering->isSteering()) << what;
        ExpectDirection(stick->Direction(), c.direction, what);
    }
}

// Over the UI, with no mouse in use, or with a pointer holding the stick, the mouse does not steer. Over the
// UI it lets the stick go; another device's input on the stick is left as that device put it.
TEST_F(MouseSteeringTest, LeavesTheStickToTheUiAndToOtherDevices) {
    Point(FISH_ON_SCREEN + Vector2{200, 0});
    ASSERT_TRUE(steering->isSteering());
    Point(OnThePanel());
    EXPECT_FALSE(steering->isSteering()) << "over the panel";
    ExpectDirection(stick->Direction(), {0, 0}, "let go over the panel");

    Point(FISH_ON_SCREEN + Vector2{200, 0});
    stick->SetInput(0, 1);  // a key pressed this frame
    Point(FISH_ON_SCREEN + Vector2{200, 0}, InputDevice::Keyboard);
    EXPECT_FALSE(steering->isSteering());
    ExpectDirection(stick->Direction(), {0, 1}, "the keyboard's push stays");

    Input::ResetInputAxes();  // the window lost the focus: no device in use
    Point(FISH_ON_SCREEN + Vector2{200, 0}, InputDevice::None);
    EXPECT_FALSE(steering->isSteering());

    Point(FISH_ON_SCREEN + Vector2{200, 0});
    stick->PointerDown(stickRect->rect().center() + Vector2{0, -50});
    Point(FISH_ON_SCREEN + Vector2{-200, 0});
    EXPECT_FALSE(steering->isSteering()) << "the mouse drags the on-screen stick";
    EXPECT_LT(stick->Vertical(), 0) << "the drag's push stays";
}

// The left button held on the arena boosts until it lifts, or until the button's state is lost with the
// focus; pressed over the UI it is the UI's.
TEST_F(MouseSteeringTest, TheLeftButtonHeldOnTheArenaBoosts) {
    Point(FISH_ON_SCREEN + Vector2{200, 0});
    Button(true);
    Frames(5);
    EXPECT_EQ(slides, std::vector<bool>{true});
    Button(false);
    EXPECT_EQ(slides, (std::vector<bool>{true, false}));

    slides.clear();
    Point(OnThePanel());
    Button(true);
    Button(false);
    EXPECT_TRUE(slides.empty()) << "pressed over the panel";

    Point(FISH_ON_SCREEN + Vector2{200, 0});
    Button(true);
    Input::ResetInputAxes();
    Frames(1);
    EXPECT_EQ(slides, (std::vector<bool>{true, false})) << "the focus went with the button held";

    slides.clear();
    Point(FISH_ON_SCREEN + Vector2{200, 0});
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);  // a click quicker than a frame
    Frames(2);
    EXPECT_EQ(slides, (std::vector<bool>{true, false}));
}

}  // namespace
