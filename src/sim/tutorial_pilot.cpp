/*
 * Plays the tutorial with one simulated finger whose down, move and up events go to the pilot's
 * EventSystem. Start finds the controls and listens for completed steps; Update waits out the
 * reaction time, then Act picks a gesture from the last step and the player's first-move and
 * first-slide flags. Tap and Lift keep `holding` in line with the finger, so each press is
 * released before the next.
 */
#include "sim/tutorial_pilot.h"

#include "core/game_controller.h"
#include "core/input_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/press_button.h"
#include "model/main_model.h"
#include "modes/tutorial.h"
#include "modes/tutorial_input_manager.h"

namespace game {

using namespace engine;

namespace {

// How far right of the stick's middle the finger drags it, in screen pixels: well past its dead zone.
constexpr float STICK_DRAG = 60;

template <class T>
T* FirstOf(const Scene& scene) {
    std::vector<T*> found = scene.FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace

TutorialPilot* TutorialPilot::AttachTo(Scene& scene) {
    if (MainModel::tutorialDone || !FirstOf<Tutorial>(scene)) return nullptr;
    return &scene.CreateGameObject("TutorialPilot").AddComponent<TutorialPilot>();
}

void TutorialPilot::Start() {
    Scene& arena = gameObject().scene();
    touchArea = FirstOf<TutorialInputManager>(arena);
    if (const InputController* controls = FirstOf<InputController>(arena)) {
        if (controls->joystick) stick = controls->joystick->gameObject().GetComponent<Joystick>();
        if (controls->slideButton)
            speedButton = controls->slideButton->gameObject().GetComponent<PressButton>();
    }
    subscriptions.Add(GameController::tutorialStepCompleteEvent, [this](int step) {
        // The step only rises, so an earlier step reported again cannot turn the pilot back.
        if (step > lastStep) lastStep = step;
    });
}

void TutorialPilot::OnDestroy() {
    Lift();
    subscriptions.Clear();
}

void TutorialPilot::Update() {
    if (done()) {
        Lift();
        return;
    }
    // Unscaled time keeps the pilot acting while the game's clock is slowed or stopped.
    untilAction -= Time::unscaledDeltaTime();
    if (untilAction > 0) return;
    untilAction = reactionSeconds;
    Act();
}

// One action toward whatever the tutorial waits for now.
void TutorialPilot::Act() {
    if (waitsToPlay < 1) return;
    if (touchArea && touchArea->gameObject().activeInHierarchy()) {
        // The touch is pressed and released within one action, unlike the stick and the speed
        // button, which stay held until a later one.
        Tap(ScreenPoint(*touchArea));
        Lift();
    } else if (waitsToPlay >= 2 && lastStep >= 0 && !MainModel::firstMove && stick) {
        // The finger goes down once and stays down over the following actions, each repeating the
        // same drag, until firstMove is set and another branch lifts it.
        if (!holding) Tap(ScreenPoint(*stick));
        events.PointerMove(FINGER, ScreenPoint(*stick) + Vector2{STICK_DRAG, 0});
    } else if (waitsToPlay >= WAITS && lastStep >= 2 && !MainModel::firstSlide && speedButton) {
        Lift();
        Tap(ScreenPoint(*speedButton));
    } else {
        Lift();
    }
}

void TutorialPilot::Tap(Vector2 screen) {
    Lift();
    // If nothing took the press, `holding` stays false: no release is sent, and the stick branch
    // presses again at its next action.
    holding = events.PointerDown(FINGER, screen);
}

void TutorialPilot::Lift() {
    if (!holding) return;
    events.PointerUp(FINGER);
    holding = false;
}

Vector2 TutorialPilot::ScreenPoint(const Component& element) {
    const Canvas* canvas = Canvas::FittedAbove(element);
    if (!canvas) return {};
    const Vector3 world = element.transform().position();
    // The matrix gives canvas units and scaleFactor turns them into pixels: (100, 50) at a factor
    // of 2 becomes (200, 100).
    return canvas->WorldToCanvasMatrix().MultiplyPoint({world.x, world.y}) * canvas->scaleFactor();
}

}  // namespace game
